// The random mission in the running hospital: an hour of a new game with the tutorials off, the
// player taps the award cars that wait and the chest whenever it shows; missions complete and pay.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Button.h"
#include "incidents/AwardCar.h"
#include "incidents/AwardCarAI.h"
#include "progression/HistoryMgr.h"
#include "progression/HistoryType.h"
#include "progression/RandMissionCtrl.h"
#include "progression/RandMissionMgr.h"
#include "progression/UILevelUpRewards.h"
#include "support/NewGame.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

using testing_support::StartNewGame;
using testing_support::Tap;

// Fixture that plays the started game second by second. Two static bus callbacks collect what the
// game reports: cars waiting for a tap go into `waiting`, which the play loop empties each second,
// and the kinds of claimed missions go into `rewards`, which is compared at the end with the gold
// and the history count.
class RandMissionScenarioTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The callbacks are static and have no fixture to write to, so they reach its lists
        // through these static pointers. Both must be set before the game sends either event.
        s_waiting = &waiting;
        QEventSystem::RegisterEvent(GameEvent::AddClickAwardCar, &OnCarWaits);
        QEventSystem::RegisterEvent(GameEvent::GetRandMissionReward, &OnReward);
        s_rewards = &rewards;
    }
    void PlaySecond() {
        // The clock is moved on first, then the game runs for a second, so its frames already see
        // the new time.
        clock().Advance(engine::TimeSpan(0, 0, 1));
        StepSeconds(1);
    }
    static void OnCarWaits(int32_t, const QEventSystem::Args& args) {
        // Events without an object as first argument are passed over, since AsRef needs one.
        if (!args.empty() && args[0].IsObject()) s_waiting->push_back(args[0].AsRef<RoleBase>());
    }
    static void OnReward(int32_t, const QEventSystem::Args& args) {
        // The kind is kept by name, which serves both the printed summary and the check of the
        // first reward.
        s_rewards->push_back(engine::ToString(args.at(0).AsEnum<RandMissionType>()));
    }

    std::vector<engine::Ref<RoleBase>> waiting;
    std::vector<std::string> rewards;

  private:
    static inline std::vector<engine::Ref<RoleBase>>* s_waiting = nullptr;
    static inline std::vector<std::string>* s_rewards = nullptr;
};

TEST_F(RandMissionScenarioTest, AnHourOfANewGameCompletesTheRandomMissionAndTheChestPays) {
    // A fatal assertion inside the helper would only leave the helper; the wrapper stops this test
    // as well.
    ASSERT_NO_FATAL_FAILURE(StartNewGame());
    auto* menu = UIManager::GetInstance().GetPage<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->m_randMission);
    RandMissionCtrl* ctrl = menu->m_randMission->GetComponent<RandMissionCtrl>();
    ASSERT_NE(ctrl, nullptr);
    RandMissionMgr& mgr = RandMissionMgr::GetInstance();
    EXPECT_EQ(mgr.GetCurRandMissionType(), RandMissionType::ClickCarAward) << "a new game's first mission";

    RoleMgr& roles = RoleMgr::GetInstance();
    PlayerMgr& player = PlayerMgr::GetInstance();
    int64_t paid = 0;
    int32_t upgradePages = 0;
    // 3600 rounds, each ending with PlaySecond. The extra steps taken while an upgrade page is
    // visited come on top of these.
    for (int32_t second = 0; second < 60 * 60; ++second) {
        // At most one patient every four seconds, and only while the hospital accepts another.
        if (second % 4 == 0 && roles.IsCanCreatePatient()) roles.ClickCreatePatient();
        // The player taps every car that waits for it.
        for (engine::Ref<RoleBase>& car : waiting)
            if (auto* award = dynamic_cast<AwardCar*>(car.Get()))
                if (AwardCarAI* ai = award->GetAwardCarAI()) ai->ClickCar();
        // Each report is handled once; a car left in the list would be tapped again in the next
        // round.
        waiting.clear();
        if (mgr.IsCurMissionCompleted() && ctrl->m_btnAccept &&
            ctrl->m_btnAccept->gameObject().activeInHierarchy()) {
            // A level-up's reward page over the screen is claimed first, as the player would.
            if (auto* levelUp = UIManager::GetInstance().GetPage<UILevelUpRewards>();
                levelUp && levelUp->IsActive())
                Tap(levelUp->m_btnOK.Get());
            // Read after the level-up page has been claimed, so gold from that page is not added
            // to what the chest paid.
            const int32_t gold = player.Gold();
            Tap(ctrl->m_btnAccept.Get());
            paid += player.Gold() - gold;
        }
        // An upgrade mission: its go button leads to the clinic's level-up page, where the player buys
        // what the page offers first.
        if (second % 60 == 30 && mgr.GetCurRandMissionType() == RandMissionType::UpgradeDepart &&
            ctrl->m_btnMission && ctrl->m_btnMission->gameObject().activeInHierarchy()) {
            Tap(ctrl->m_btnMission.Get());
            StepSeconds(3);  // the camera's glide
            if (auto* page = UIManager::GetInstance().GetPage<UIFurnitureLevelUp>(); page && page->isOpen) {
                ++upgradePages;
                for (engine::Button* buy : {page->m_btnUnlock.Get(), page->m_btnUpgrade.Get()})
                    if (buy && buy->gameObject().activeInHierarchy()) {
                        buy->onClick.Invoke();
                        StepSeconds(0.5);
                    }
                // Closed before play goes on, so the page does not stay over the main menu whose
                // buttons the loop taps.
                UIManager::GetInstance().ClosePage<UIFurnitureLevelUp>();
                StepSeconds(1);
            }
        }
        PlaySecond();
    }
    std::string paidKinds;
    for (const std::string& kind : rewards)
        paidKinds += kind + " ";
    std::cout << "random missions paid in an hour: " << paidKinds << "(gold " << paid << "), now "
              << engine::ToString(mgr.GetCurRandMissionType()) << " " << mgr.GetCurRandMissionData().count
              << "/" << mgr.GetCurRandMissionData().condition << "\n";
    std::cout << "level-up pages opened from the go button: " << upgradePages << "\n";
    // Fatal on an empty list, because front() below needs at least one entry.
    ASSERT_GE(rewards.size(), 1u) << "the random mission completed and was claimed";
    EXPECT_GE(upgradePages, 1) << "an upgrade mission's go button opens the clinic's level-up page";
    EXPECT_EQ(rewards.front(), "ClickCarAward");
    EXPECT_GT(paid, 0) << "the chest pays gold";
    // The history counts a claim only when no other tutorial is running, so the two numbers agree
    // only with the tutorials off.
    EXPECT_EQ(HistoryMgr::GetInstance().GetHistoryCount(HistoryType::RandomMission),
              static_cast<int32_t>(rewards.size()));
    // The hour may end with a mission running or waiting to be claimed, so the expected state is
    // derived from the completion check.
    EXPECT_EQ(mgr.GetCurRandMissionStatus(),
              mgr.IsCurMissionCompleted() ? MissionState::Acceptable : MissionState::UnFinished);
}

}  // namespace
