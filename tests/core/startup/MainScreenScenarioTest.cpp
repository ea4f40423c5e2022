// The boot into the hospital with the real pages, then every button of the main screen pressed in
// turn: the pages that exist open, the others answer with the "coming soon" toast, and nothing
// goes wrong.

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
    // A toast is on screen.
    bool ToastShown() {
        engine::Transform* band = ui().GetBandCanvas(PageType::TextTips);
        if (!band) return false;
        for (engine::Transform* child : band->children())
            if (child->gameObject().name().starts_with("UITipText") && child->gameObject().activeSelf())
                return true;
        return false;
    }
};

TEST_F(MainScreenScenarioTest, EveryButtonOfTheMainScreenCanBePressed) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    auto* menu = ui().GetPage<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsActive());

    // A button whose page is not built yet shows the toast; any error fails the test.
    struct Case {
        const char* path;
        bool comingSoon;
    };
    const Case cases[] = {
        {"node_bottom/btn_task", false},       {"node_bottom/btn_surgery", true},
        {"node_bottom/btn_illustrate", false}, {"node_bottom/btn_trophy", false},
        {"node_bottom/btn_speedup", true},     {"btn_project", false},
        {"node_right/btn_roleLv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Press(*menu, c.path);
        EXPECT_EQ(ToastShown(), c.comingSoon);
        ui().GuideCloseOtherPages();
        StepSeconds(1.5);  // the toast is gone before the next press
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
