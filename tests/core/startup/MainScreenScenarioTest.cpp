// The boot into the hospital with the real pages, then every button of the main screen pressed in
// turn: the pages that exist open, the others are refused by name, and nothing else goes wrong.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/StartupFixture.h"
#include "engine/ui/Button.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

class MainScreenScenarioTest : public StartupTest {
  protected:
    UIManager& ui() { return UIManager::GetInstance(); }

    // Presses the main screen's button at the path and lets the press animation and any page run.
    void Press(UIMainMenu& menu, const std::string& path) {
        engine::Transform* widget = menu.transform->Find(path);
        ASSERT_NE(widget, nullptr) << path;
        auto* button = widget->gameObject().GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
        StepSeconds(1.5);
    }
};

TEST_F(MainScreenScenarioTest, EveryButtonOfTheMainScreenCanBePressed) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    auto* menu = ui().GetPage<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsActive());

    // The pages not built yet are refused by name; any other error fails the test.
    for (const char* page : {"UIMission", "UIIllustrate", "UITrophy", "UISpeedUp", "UIOverview"})
        ExpectError(fmt::format("no page class named \"{}\"", page));
    for (const char* path :
         {"node_bottom/btn_task", "node_bottom/btn_surgery", "node_bottom/btn_illustrate",
          "node_bottom/btn_trophy", "node_bottom/btn_speedup", "btn_project", "node_right/btn_roleLv"}) {
        SCOPED_TRACE(path);
        Press(*menu, path);
        ui().GuideCloseOtherPages();
        StepSeconds(1);
        EXPECT_TRUE(menu->IsActive());
    }

    // The side panel slides out; its settings button opens the settings page and closes the panel.
    Press(*menu, "node_left/btn_expand");
    Press(*menu, "node_left/img_panel/layout/btn_setting");
    EXPECT_TRUE(ui().IsActive("UISettings"));
    ui().ClosePage("UISettings", nullptr);
    StepSeconds(1);
    Press(*menu, "node_left/btn_expand");
    Press(*menu, "node_left/img_panel/layout/btn_help");
    EXPECT_TRUE(ui().IsActive("UIHelp"));
}

}  // namespace
