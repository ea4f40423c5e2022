// The boost and penalty pages and the two speed-up pages drawn in each of the five languages; the
// pictures go where the page pictures go, as "<page>_<language>.png".

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PlayerMgr.h"
#include "engine/render/sdl/SdlApp.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageId.h"
#include "progression/UIGetBuff.h"
#include "progression/UIGetDebuff.h"
#include "progression/UISpeedUp.h"
#include "progression/UIUnlockSpeedup.h"
#include "progression/UnLockSpeedData.h"
#include "render_sdl/PageShotDir.h"
#include "support/EngineFixture.h"
#include "support/HospitalWorld.h"
#include "ui/UIManager.h"

namespace {

// Opens the boost, penalty and speed-up pages one after another in a prepared hospital and saves a
// picture of each, once per language. Each page gets the player state it needs first, then time to
// finish opening, and is dismissed before the next, so that pictures do not overlap. The test
// checks that pages open and files are written; how they look is left to whoever views the
// pictures.
class BoostPagesShot : public testing_support::EngineTest, public ::testing::WithParamInterface<LanguageId> {
  protected:
    // The language is part of the file name, so the five runs do not overwrite each other. A
    // failed assertion here ends only this helper, and the test goes on to the next page.
    void Shot(const std::string& page) {
        const std::string file = render_test::PageShotFile(page, GetParam());
        ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), file, {.frames = 1})) << file;
    }
};

TEST_P(BoostPagesShot, PagesInTheLanguage) {
    PlayerMgr& player = PlayerMgr::GetInstance();
    player.InitOrLoadData();
    testing_support::HospitalWorld::OpenEveryAreaWithItsManagers();
    // Department data is filled before the departments are initialised, and both come after the
    // areas and managers have been opened.
    DepartmentDataMgr::GetInstance().InitDepartmentData();
    DepartmentMgr::GetInstance().AllDepartmentInit();
    // Set before the first page opens, so that no page is built with another language's texts.
    player.GetData().curLanguage = static_cast<int32_t>(GetParam());
    UIManager& ui = UIManager::GetInstance();

    // High happiness is the setting for the boost page; it is lowered to 1000 further down for the
    // penalty page.
    player.GetData().happy = 10000;
    player.AddStar(2);
    ui.ShowPage<UIGetBuff>();
    StepSeconds(2);
    ASSERT_TRUE(ui.IsActive<UIGetBuff>());
    Shot("UIGetBuff");
    // The handler is called directly with the button's name, and the second that follows gives the
    // page time to go.
    ui.GetPage<UIGetBuff>()->OnBtnClaim("btn_claim");
    StepSeconds(1);

    player.GetData().happy = 1000;
    ui.ShowPage<UIGetDebuff>();
    StepSeconds(1.5);
    ASSERT_TRUE(ui.IsActive<UIGetDebuff>());
    Shot("UIGetDebuff");
    ui.GetPage<UIGetDebuff>()->OnBtnOK("btn_ok");
    StepSeconds(1);

    player.GetData().diamond = 20;
    ui.ShowPage<UISpeedUp>();
    StepSeconds(1.5);
    ASSERT_TRUE(ui.IsActive<UISpeedUp>());
    // Pressed before the picture is taken, so the shot shows the page as it stands after the
    // diamond button, with 20 diamonds to draw on.
    ui.GetPage<UISpeedUp>()->OnBtnDiamond("btn_diamond");
    StepSeconds(1);
    Shot("UISpeedUp");
    ui.ClosePage<UISpeedUp>();
    StepSeconds(1);

    DepartmentData& build = DepartmentDataMgr::GetInstance().GetDepartmentData(DepartmentType::Frog);
    // An unlock of one hour with 45 minutes left: the end is 2700 seconds ahead and the start 3600
    // before that, 900 seconds ago, so a quarter has passed.
    build.UnLockTime = player.GameClockSeconds() + 45 * 60;
    build.StartUnLockTime = build.UnLockTime - 60 * 60;
    ui.ShowPage<UIUnlockSpeedup>(
        engine::Value::Record(UnLockSpeedData{false, static_cast<int32_t>(DepartmentType::Frog)}));
    StepSeconds(1.5);
    ASSERT_TRUE(ui.IsActive<UIUnlockSpeedup>());
    Shot("UIUnlockSpeedup");
    ui.ClosePage<UIUnlockSpeedup>();
    StepSeconds(1);
}

INSTANTIATE_TEST_SUITE_P(Languages, BoostPagesShot,
                         ::testing::Values(LanguageId::English, LanguageId::Japanese, LanguageId::Korean,
                                           LanguageId::ChineseSimplified, LanguageId::ChineseTraditional),
                         [](const ::testing::TestParamInfo<LanguageId>& info) {
                             // Names each run after its language instead of a number. GoogleTest
                             // requires these names to be unique and free of spaces.
                             return std::string(engine::ToString(info.param));
                         });

}  // namespace
