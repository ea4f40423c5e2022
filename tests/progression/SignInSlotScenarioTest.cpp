// The sign-in and the prize wheel in the running hospital, by taps on the screen: the side panel's
// sign-in button opens the page, its sign-in button pays the day and the doubling page follows;
// the wheel's button opens the wheel, the free spin turns the reels and the prize page is accepted.

#include <gtest/gtest.h>

#include <string>

#include "core/PlayerMgr.h"
#include "core/startup/StartupFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "progression/UISignIn.h"
#include "progression/UISignInGetReward.h"
#include "progression/UISlot.h"
#include "progression/UISlotGetReward.h"
#include "support/NewGame.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

class SignInSlotScenarioTest : public StartupTest {
  protected:
    UIManager& ui() { return UIManager::GetInstance(); }
    static void Tap(engine::Button* button) { testing_support::Tap(button); }
    engine::Button* MenuButton(const char* path) {
        engine::Transform* widget = ui().GetPage<UIMainMenu>()->GetWidget(path);
        return widget ? widget->gameObject().GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(SignInSlotScenarioTest, ASignInAndAFreeSpinByTaps) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    StepSeconds(60);
    ui().GuideCloseOtherPages();
    StepSeconds(1);
    PlayerData& data = PlayerMgr::GetInstance().GetData();
    auto* menu = ui().GetPage<UIMainMenu>();
    ASSERT_NE(menu, nullptr);

    // The sign-in.
    const int32_t gold = data.gold;
    const int32_t diamonds = data.diamond;
    Tap(menu->m_btnExpand.Get());
    Tap(MenuButton("btn_signIn"));
    auto* signIn = ui().GetPage<UISignIn>();
    ASSERT_TRUE(signIn && signIn->IsActive()) << "the side panel's button opens the sign-in page";
    Tap(signIn->m_btnSignIn.Get());
    EXPECT_EQ(data.signInDays, 2);
    EXPECT_TRUE(UISignIn::IsSameDay());
    EXPECT_GT(data.gold + data.diamond, gold + diamonds) << "day 1 paid";
    StepSeconds(1);  // the doubling page pops in
    auto* doubling = ui().GetPage<UISignInGetReward>();
    ASSERT_TRUE(doubling && doubling->isOpen) << "the doubling page follows while a video can play";
    Tap(doubling->m_btnClose.Get());
    EXPECT_FALSE(doubling->isOpen);
    Tap(signIn->m_btnClose.Get());
    EXPECT_FALSE(signIn->isOpen);

    // The free spin.
    StepSeconds(1);
    if (!menu->IsSidePanelActive()) Tap(menu->m_btnExpand.Get());
    Tap(MenuButton("btn_slot"));
    auto* slot = ui().GetPage<UISlot>();
    ASSERT_TRUE(slot && slot->IsActive()) << "the side panel's button opens the wheel";
    ASSERT_EQ(data.spinRewardNum, 1);
    Tap(slot->m_btnFreeSlot.Get());
    EXPECT_EQ(data.spinRewardNum, 0);
    EXPECT_EQ(data.slotNum, 1);
    StepSeconds(6);
    auto* prize = ui().GetPage<UISlotGetReward>();
    ASSERT_TRUE(prize && prize->isOpen) << "the first spin wins";
    StepSeconds(1);
    Tap(prize->m_btnAccept.Get());
    EXPECT_FALSE(prize->isOpen);
    Tap(slot->m_btnClose.Get());
    EXPECT_FALSE(slot->isOpen);
}

}  // namespace
