// The sign-in page, its doubling page, the prize wheel mid-spin and its prize page drawn in each of
// the five languages; the pictures go where the page pictures go, as "<page>_<language>.png".

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PlayerMgr.h"
#include "engine/render/sdl/SdlApp.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageId.h"
#include "progression/SlotMgr.h"
#include "progression/UISignIn.h"
#include "progression/UISignInGetReward.h"
#include "progression/UISlot.h"
#include "progression/UISlotGetReward.h"
#include "render_sdl/PageShotDir.h"
#include "support/EngineFixture.h"
#include "support/HospitalWorld.h"
#include "ui/UIManager.h"

namespace {

// Each run takes one language as its parameter and draws all its pictures in it, so the language
// is both in the player's data and in each file name.
class SignInSlotShot : public testing_support::EngineTest, public ::testing::WithParamInterface<LanguageId> {
  protected:
    // A failed picture returns from this helper only, not from the test, so the pages after it are
    // still drawn.
    void Shot(const std::string& page) {
        const std::string file = render_test::PageShotFile(page, GetParam());
        ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), file, {.frames = 1})) << file;
    }
};

TEST_P(SignInSlotShot, PagesInTheLanguage) {
    PlayerMgr& player = PlayerMgr::GetInstance();
    player.InitOrLoadData();
    testing_support::HospitalWorld::OpenEveryAreaWithItsManagers();
    DepartmentDataMgr::GetInstance().InitDepartmentData();
    DepartmentMgr::GetInstance().AllDepartmentInit();  // the clinics' pay, which the amounts read
    // Set before the first page opens, so no page is built under another language.
    player.GetData().curLanguage = static_cast<int32_t>(GetParam());
    player.GetData().signInDays = 3;  // two days claimed, the third claimable
    UIManager& ui = UIManager::GetInstance();

    ui.ShowPage<UISignIn>();
    StepSeconds(1.5);
    ASSERT_TRUE(ui.IsActive<UISignIn>());
    Shot("UISignIn");
    // The day handed over is the claimable one, matching signInDays above.
    ui.ShowPage<UISignInGetReward>(engine::Value(3));
    StepSeconds(1.5);
    Shot("UISignInGetReward");
    ui.ClosePage<UISignInGetReward>();
    ui.ClosePage<UISignIn>();
    StepSeconds(1);

    ui.ShowPage<UISlot>();
    StepSeconds(1.5);
    ASSERT_TRUE(ui.IsActive<UISlot>());
    Shot("UISlot");
    // The button's handler is called directly by name, with no simulated click. Waits count from
    // here: 3 seconds in, the wheel is still turning; at 8 seconds the prize page is due.
    ui.GetPage<UISlot>()->OnBtnGetFreeSlot("btn_free_slot");
    StepSeconds(3);
    Shot("UISlot_spinning");
    StepSeconds(5);
    Shot("UISlotGetReward");
}

INSTANTIATE_TEST_SUITE_P(Languages, SignInSlotShot,
                         ::testing::Values(LanguageId::English, LanguageId::Japanese, LanguageId::Korean,
                                           LanguageId::ChineseSimplified, LanguageId::ChineseTraditional),
                         [](const ::testing::TestParamInfo<LanguageId>& info) {
                             // The language name ends each test's name, so it must be unique and
                             // hold only letters, digits or underscores, as GoogleTest requires.
                             return std::string(engine::ToString(info.param));
                         });

}  // namespace
