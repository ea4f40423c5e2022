// The first frames of the boot scene as the window draws them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render_sdl/RenderFixture.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {

// Loads the boot scene in the drawn window and checks that the loading page shows exactly one of
// its three language logos, from the first frame on. The titles are collected by object name after
// each drawn frame, so the two lists can be compared directly.
class BootFrameTest : public render_test::RenderTest {
  protected:
    // The loading page's titles drawn now.
    std::vector<std::string> ShownTitles() {
        std::vector<std::string> shown;
        UILoading* page = UIManager::GetInstance().GetPage<UILoading>();
        // Without a loading page the list is empty, which fails the count of one below.
        if (!page) return shown;
        for (const engine::Ref<engine::Image>& logo : {page->logo_ch, page->logo_tw, page->logo_en})
            if (logo && logo->gameObject().activeInHierarchy()) shown.push_back(logo->gameObject().name());
        return shown;
    }
};

TEST_F(BootFrameTest, TheLoadingPageShowsOneTitleFromTheFirstFrame) {
    ASSERT_TRUE(attached());
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    Frame();
    const std::vector<std::string> first = ShownTitles();
    // Exactly one is required, so a first frame with no title fails as well as one with several.
    EXPECT_EQ(first.size(), 1u) << "titles drawn over each other on frame 1: "
                                << testing::PrintToString(first);
    Frame();
    EXPECT_EQ(ShownTitles(), first) << "the title does not change once the page refreshes";
}

}  // namespace
