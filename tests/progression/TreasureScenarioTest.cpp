// The timed treasure and the offline earnings in the running game: a new game (tutorials off)
// opens the chest through its steps by taps; a quit of three hours and a restart offer the
// offline page, whose accept button pays.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/DateTime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "hospital/DepartmentMgr.h"
#include "progression/TimeTuresure.h"
#include "progression/UIGetRewards.h"
#include "progression/UILevelUpRewards.h"
#include "progression/UIOffline.h"
#include "support/NewGame.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

class TreasureScenarioTest : public HospitalRestartTest {
  protected:
    UIManager& ui() { return UIManager::GetInstance(); }
    void PlaySeconds(int32_t seconds) {
        for (int32_t i = 0; i < seconds; ++i) {
            clock().Advance(engine::TimeSpan(0, 0, 1));
            Play(1);
        }
    }
    static void Tap(engine::Button* button) { testing_support::Tap(button); }
    // A level-up's reward page the play left open is claimed as the player would.
    void ClaimLevelUps() {
        if (auto* page = ui().GetPage<UILevelUpRewards>(); page && page->IsActive()) Tap(page->m_btnOK.Get());
    }
    TimeTuresure& Chest() {
        UIMainMenu* menu = ui().GetPage<UIMainMenu>();
        EXPECT_TRUE(menu && menu->m_timeturesure);
        return *menu->m_timeturesure->GetComponent<TimeTuresure>();
    }
    static TimeTuresureData& Saved() { return PlayerMgr::GetInstance().TimeTuresure(); }
    static int32_t Gold() { return PlayerMgr::GetInstance().GetData().gold; }
    static int32_t Pay() { return DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney(); }
};

TEST_F(TreasureScenarioTest, TheChestOpensThroughItsStepsAndThreeHoursAwayPayTheOfflineGold) {
    Boot();
    ASSERT_TRUE(Chest().gameObject().activeSelf()) << "no tutorial hides the chest";
    EXPECT_EQ(Saved().Level, 1);
    EXPECT_GT(Chest().second, 50) << "step 1 counts down from 01:00";

    for (int32_t step = 1; step <= 9; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (step <= 2) {
            PlaySeconds(Chest().second);  // the first steps' time, played
        } else {
            // The game's own speed-up, then the last seconds played.
            while (Chest().second > 5)
                QEventSystem::SendEvent(GameEvent::DebugTimeTuresureAddSpeed);
            PlaySeconds(5);
        }
        ASSERT_EQ(Chest().second, 0);
        ClaimLevelUps();
        const int32_t gold = Gold();
        Tap(Chest().m_btn.Get());
        auto* list = ui().GetPage<UIGetRewards>();
        ASSERT_TRUE(list && list->IsActive()) << "the ready chest opens its reward list";
        EXPECT_EQ(list->rewardIDs, Chest().GetRewardIDs());
        Tap(list->GetWidget("btn_ok")->gameObject().GetComponent<engine::Button>());
        EXPECT_EQ(Saved().Level, step + 1);
        if (step == 1) {
            EXPECT_GE(Gold() - gold, 5 * Pay()) << "step 1 pays 5 x the average pay (and the play goes on)";
        }
    }
    EXPECT_FALSE(Chest().gameObject().activeSelf()) << "the day's chain is done";

    ClaimLevelUps();
    PlayerMgr::GetInstance().SaveDataNow();  // as the game does when it quits
    clock().Advance(engine::TimeSpan(3, 0, 0));
    Restart();
    Play(1);
    auto* offline = ui().GetPage<UIOffline>();
    ASSERT_TRUE(offline && offline->IsActive()) << "the return after three hours offers the offline gold";
    const int32_t amount = 45 * Pay();
    EXPECT_EQ(offline->m_pageData, engine::Value(amount));
    const int32_t gold = Gold();
    Tap(offline->m_btnAccept.Get());
    EXPECT_FALSE(offline->IsActive());
    EXPECT_EQ(Gold() - gold, amount);
    EXPECT_EQ(Saved().Level, 10) << "the finished chain survives the restart";
    EXPECT_FALSE(Chest().gameObject().activeSelf());
}

}  // namespace
