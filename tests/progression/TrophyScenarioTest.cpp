// Trophies in the running hospital: two hours of a new game, tutorials off, make a trophy reward
// claimable; the player collects it on the trophy page by tapping the trophy button, the row's
// reward button and the pop-up's OK.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "characters/RoleMgr.h"
#include "core/GameDefine.h"
#include "core/PlayerMgr.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/DateTime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "progression/TrophyItemCell.h"
#include "progression/TrophyMgr.h"
#include "progression/UILevelUpRewards.h"
#include "progression/UITrophy.h"
#include "progression/UITrophyRewards.h"
#include "support/NewGame.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

// Plays the whole game from its login scene until cures have earned a trophy level, then claims it
// through the same buttons a player would tap. Patients are created by hand-cranked seconds that
// move both the clock and the frames. The claim then passes from main menu to list to pop-up, and
// each page must be active before the next tap. Level and balance are noted before the claim,
// since the claim changes both.
class TrophyScenarioTest : public StartupTest {
  protected:
    UIManager& ui() { return UIManager::GetInstance(); }
    static TrophyMgr& trophies() { return TrophyMgr::GetInstance(); }
    // Advances the fixture's clock and runs a second of frames together, so that timers on either
    // one keep pace during the two hours.
    void PlaySecond() {
        clock().Advance(engine::TimeSpan(0, 0, 1));
        StepSeconds(1);
    }
    static void Tap(engine::Button* button) { testing_support::Tap(button); }
    // Lists only trophies with a count above or below zero, as "key:count " pairs, to keep the log
    // line short.
    static std::string Counts() {
        std::string out;
        for (const std::string& key : trophies().GetTrophyKeyList())
            if (const int32_t count = trophies().GetTrophyCount(key))
                out += key + ":" + std::to_string(count) + " ";
        return out;
    }

  private:
};

TEST_F(TrophyScenarioTest, TwoHoursOfANewGameMakeATrophyClaimedOnItsPage) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    // The login scene moves on to the hospital by itself, and the eight seconds above give it time
    // to do so.
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    RoleMgr& roles = RoleMgr::GetInstance();
    for (int32_t second = 0; second < 2 * 60 * 60; ++second) {
        // One attempt every fourth second makes at most 7200 / 4 = 1800 patients. The manager's
        // own check decides whether there is room for another.
        if (second % 4 == 0 && roles.IsCanCreatePatient()) roles.ClickCreatePatient();
        PlaySecond();
    }
    // Printed before the checks, so a run that falls short shows how far each trophy got.
    std::cout << "trophy counts after two hours: " << Counts() << "\n";
    EXPECT_GE(trophies().GetTrophyCount("100_-1"), 20) << "the first level of cures";
    ASSERT_GE(trophies().GetAvailableItemCount(), 1);

    // The play's level-ups left their reward page open over the screen: claim it first.
    if (auto* levelUp = UIManager::GetInstance().GetPage<UILevelUpRewards>(); levelUp && levelUp->IsActive())
        Tap(levelUp->m_btnOK.Get());

    auto* menu = ui().GetPage<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    Tap(menu->m_btnTrophy.Get());
    UITrophy* page = ui().GetPage<UITrophy>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsActive()) << "the trophy button opens the page";

    // The claimable trophies head the list.
    const std::string key = trophies().GetTrophyKey(0);
    // The key is kept because index 0 may belong to another trophy once the claim has re-sorted
    // the list.
    ASSERT_TRUE(trophies().IsTrophyRewardAvailable(key)) << key;
    const int32_t completed = trophies().GetTrophyLevel(0, true);
    // Gold of the first unpaid level only. If several levels are due, the pop-up pays them all, so
    // this is a lower bound.
    const int32_t reward = trophies().GetTrophyLevelReward(0, trophies().GetTrophyClaimedLevel(0) + 1).gold;
    ASSERT_GT(reward, 0);
    auto* row = page->m_achieveList->GetItemByIndex<TrophyItemCell>(0);
    ASSERT_NE(row, nullptr);
    // The row does not offer the button as a field here, so it is found by its path in the
    // hierarchy; renaming an object on that path breaks the test.
    engine::Transform* bonus = row->transform()->Find("reward_bg/img_light_bg/btn_bonus");
    ASSERT_NE(bonus, nullptr);
    Tap(bonus->gameObject().GetComponent<engine::Button>());
    auto* popUp = ui().GetPage<UITrophyRewards>();
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(popUp->IsActive()) << "the reward button opens the pop-up";
    EXPECT_EQ(popUp->m_maxRewardLv, completed);

    // Read right before the tap, so gold earned during the two hours is not counted as reward.
    const int64_t gold = PlayerMgr::GetInstance().GetData().gold;
    Tap(popUp->m_btn_ok.Get());
    // Long enough for the half-second wait before the payment.
    StepSeconds(1);
    EXPECT_EQ(trophies().GetTrophyClaimedLevel(key), completed) << key;
    EXPECT_FALSE(trophies().IsTrophyRewardAvailable(key));
    // At least, not exactly: more levels may be paid at once, and the hospital keeps running
    // during that second.
    EXPECT_GE(PlayerMgr::GetInstance().GetData().gold, gold + reward) << "the levels pay their gold";
    EXPECT_FALSE(popUp->isOpen);
    EXPECT_TRUE(page->IsActive()) << "the list stays open, sorted again";
}

}  // namespace
