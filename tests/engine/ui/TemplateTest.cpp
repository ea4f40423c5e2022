/*
 * Instantiates one page template under a root canvas and checks that the components on its objects
 * carry the settings expected of them. It then clones the live page to see that sprites and
 * repeated components survive the copy, and rebuilds the UI before reading the final sizes. Both
 * instances share the asset service and the captured log, which is why the count of missing-sprite
 * messages covers them together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;

class UiTemplateTest : public ui_test::UiTest {
  protected:
    engine::Assets& assets() { return engine().Service<engine::Assets>(); }
    // Requires a template that parsed with no errors, then places a new instance under the root
    // canvas. Every call makes another page.
    GameObject& Load() {
        auto page = assets().Load("Test/UI/Page");
        EXPECT_NE(page, nullptr);
        EXPECT_EQ(page->errors(), 0);
        return assets().Instantiate(*page, &root.transform());
    }
    // Created while the fixture is being constructed, after its UiTest base and before SetUp, so
    // NewCanvas must already work at that point.
    engine::Canvas& root = NewCanvas("UIRoot");
};

TEST_F(UiTemplateTest, APageTemplateCarriesItsWidgetsAndTheirSettings) {
    GameObject& page = Load();
    EXPECT_EQ(page.GetComponent<engine::Canvas>()->sortingOrder, 2000);
    EXPECT_EQ(page.GetComponent<engine::UIView>()->viewCategory, "Normal");

    auto* bg = page.transform().Find("bgImage")->gameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(bg->sprite.has_value());
    EXPECT_EQ(bg->sprite->size, engine::Vector2(64, 48));
    EXPECT_EQ(bg->color.a, 0.5f);

    GameObject& close = page.transform().Find("bgImage/btn_close")->gameObject();
    EXPECT_FALSE(close.GetComponent<engine::Image>()->sprite.has_value());
    // Compares pointers: the button has to refer to the image on this very instance, not merely to
    // an equal one.
    EXPECT_EQ(close.GetComponent<engine::Button>()->targetGraphic.Get(), close.GetComponent<engine::Image>());
    EXPECT_EQ(close.GetComponent<engine::Button>()->pressedColor.r, 0.5f);

    auto* title = page.transform().Find("bgImage/title")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(title->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(title->visibleText(), "Hello");
    // Outlines as written, and one left to its defaults: half-black, a unit right and down.
    const auto outlines = title->gameObject().GetComponents<engine::Outline>();
    // The order of the components counts, as the checks below tell the two outlines apart by
    // index.
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0]->effectColor, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(outlines[0]->effectDistance, engine::Vector2(3, -2));
    EXPECT_EQ(outlines[1]->effectColor, (engine::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(outlines[1]->effectDistance, engine::Vector2(1, -1));

    GameObject& slider = page.transform().Find("bgImage/vol_slider")->gameObject();
    EXPECT_EQ(slider.GetComponent<engine::Slider>()->value(), 0.25f);
    // The slider shows its value through the anchor of its fill, so 0.25 stretches the fill to a
    // quarter of its parent's width.
    EXPECT_EQ(slider.transform().Find("fill")->gameObject().rectTransform()->anchorMax.x, 0.25f);

    auto* list =
        page.transform().Find("bgImage/list")->gameObject().GetComponent<engine::VerticalLayoutGroup>();
    EXPECT_EQ(list->padding, (engine::RectOffset{1, 2, 3, 4}));

    // A second copy, made from the live page, loads the same sprites; the missing one is told once.
    GameObject& copy = assets().Instantiate(page, &root.transform());
    // The clone is made from objects rather than from the template, so the sprite has to come
    // through that path as well.
    EXPECT_TRUE(
        copy.transform().Find("bgImage")->gameObject().GetComponent<engine::Image>()->sprite.has_value());
    EXPECT_EQ(copy.transform().Find("bgImage/title")->gameObject().GetComponents<engine::Outline>().size(),
              2u);
    const auto& lines = engine::log::Captured();
    // Loading the page and cloning it may both look for the missing sprite, but only one line may
    // name it.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::log::Line& l) {
                                return l.text.find("no_such_sprite") != std::string::npos;
                            }),
              1);

    // The page covers the screen under its root canvas; its list fits its padding.
    ui().Rebuild();
    EXPECT_EQ(engine::RectLayout::GetRect(*page.rectTransform()).size(), engine::Vector2(1080, 1920));
    // The list pointer still belongs to the first page, not the copy. The height is the last two
    // padding values alone, 3 + 4 = 7.
    EXPECT_EQ(engine::RectLayout::GetRect(*list->rectTransform()).height, 7);
}

}  // namespace
