// Toasts: shown on the TextTips band, fading in, rising twice and fading out, then back in the
// pool after about 2.7 s; toasts asked together overlap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageId.h"
#include "ui/PromptText.h"
#include "ui/UIFixture.h"

namespace {

class PromptTextTest : public UITest {
  protected:
    PromptTextTest() {
        PlayerMgr::GetInstance().GetData().curLanguage = static_cast<int32_t>(LanguageId::English);
        band = ui().GetBandCanvas(PageType::TextTips);
    }
    // The toasts currently on the band, oldest first.
    std::vector<engine::GameObject*> Toasts() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : band->children())
            if (child->gameObject().name().starts_with("UITipText") && child->gameObject().activeSelf())
                out.push_back(&child->gameObject());
        return out;
    }
    static engine::Text& TextOf(engine::GameObject* toast) {
        return *toast->GetComponentInChildren<engine::Text>(true);
    }
    engine::Transform* band = nullptr;
};

TEST_F(PromptTextTest, ToastFadesInRisesFadesOutAndReturnsToThePool) {
    ASSERT_NE(band, nullptr);
    PromptText::CreatePromptText("kq_yes");
    ASSERT_EQ(Toasts().size(), 1u);
    engine::GameObject* toast = Toasts()[0];
    EXPECT_EQ(TextOf(toast).text, "Yes");
    EXPECT_EQ(toast->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(TextOf(toast).color.a, 0);
    const float startY = toast->transform().localPosition().y;

    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(TextOf(toast).color.a, 1) << "faded in after 0.1 s";
    StepSeconds(1.5);  // 1.65 s: first rise done, holding
    EXPECT_NEAR(toast->transform().localPosition().y - startY, 150, 0.5);
    StepSeconds(0.95);  // 2.6 s: second rise done
    EXPECT_NEAR(toast->transform().localPosition().y - startY, 250, 0.5);
    EXPECT_EQ(Toasts().size(), 1u) << "still fading out";
    StepSeconds(0.2);
    EXPECT_TRUE(Toasts().empty()) << "back in the pool after about 2.7 s";

    // A sentence that is no key shows as it is, on the pooled instance.
    PromptText::CreatePromptText("Not enough gold!");
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0], toast);
    EXPECT_EQ(TextOf(toast).text, "Not enough gold!");
    EXPECT_FLOAT_EQ(toast->transform().localPosition().y, startY);
}

TEST_F(PromptTextTest, ToastsAskedTogetherOverlapForTheirWholeLife) {
    for (const char* key : {"kq_yes", "kq_no", "kq_yes"})
        PromptText::CreatePromptText(key);
    const std::vector<engine::GameObject*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 3u);
    for (double t = 0; t < 2.6; t += 0.25) {
        for (engine::GameObject* toast : toasts) {
            EXPECT_EQ(toast->transform().localPosition(), toasts[0]->transform().localPosition())
                << "at " << t;
            EXPECT_EQ(TextOf(toast).color.a, TextOf(toasts[0]).color.a) << "at " << t;
        }
        StepSeconds(0.25);
    }
    StepSeconds(0.5);
    EXPECT_TRUE(Toasts().empty());
}

}  // namespace
