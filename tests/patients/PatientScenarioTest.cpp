// Half an hour of a new game on the authored hospital: patients arrive on foot and by car, are
// received, treated, pay and leave. What the test counts on the bus agrees with the history the
// saved record keeps, and nothing stays reserved for a character that is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/LevelMgr.h"
#include "core/PlayerDataJson.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/TrashMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "progression/HistoryType.h"
#include "progression/UILevelUpRewards.h"
#include "support/LiveRole.h"
#include "ui/UIManager.h"

namespace {

// The handlers below fill this through s_tally, as the event bus is given plain functions that
// carry no state of their own. results is indexed by the numeric value of CureResultType, which
// the test reads as 0 cured, 1 failed and 2 died.
struct Tally {
    int32_t arrivals = 0;
    int32_t results[3] = {0, 0, 0};
    int32_t coins = 0;
    int64_t gold = 0;
    int32_t litterCleaned = 0;
    int32_t diamondRewards = 0;
    std::vector<int32_t> levelUps;  // the new levels, whose rewards the level-up page pays
};
// Points at a local of the test body. The handlers dereference it unchecked, so it is set before
// they are registered and cleared after they are unregistered.
Tally* s_tally = nullptr;

void OnCreate(int32_t, const QEventSystem::Args&) {
    ++s_tally->arrivals;
}
// The enum value is used as an index as it is, so it must lie between 0 and 2. An event with fewer
// than two arguments, or whose second is no enum, is left out.
void OnCure(int32_t, const QEventSystem::Args& args) {
    if (args.size() >= 2 && args[1].IsEnum())
        ++s_tally->results[static_cast<int>(args[1].AsEnum<CureResultType>())];
}
void OnReward(int32_t, const QEventSystem::Args& args) {
    if (args.empty()) return;
    ++s_tally->coins;
    if (args[0].IsInt()) s_tally->gold += args[0].AsInt();
}

void OnCleanTrash(int32_t, const QEventSystem::Args&) {
    ++s_tally->litterCleaned;
}
void OnLevelUp(int32_t, const QEventSystem::Args& args) {
    if (!args.empty() && args[0].IsInt()) s_tally->levelUps.push_back(args[0].AsInt());
}
// One event adds one, whatever its amount: a first argument of 5 counts once, one of -5 or 0 not
// at all.
void OnDiamonds(int32_t, const QEventSystem::Args& args) {
    if (!args.empty() && args[0].IsInt() && args[0].AsInt() > 0) ++s_tally->diamondRewards;
}

class PatientScenarioTest : public StartupTest {
  protected:
    // By now the test body is over and its Tally is gone, also when an ASSERT ended it early, so
    // the handlers must come off before the base class takes the game down and might send more
    // events.
    void TearDown() override {
        QEventSystem::UnRegisterEvent(GameEvent::CreatePatient, &OnCreate);
        QEventSystem::UnRegisterEvent(GameEvent::CurePatient, &OnCure);
        QEventSystem::UnRegisterEvent(GameEvent::GetCureReward, &OnReward);
        QEventSystem::UnRegisterEvent(GameEvent::CleanTrash, &OnCleanTrash);
        QEventSystem::UnRegisterEvent(GameEvent::DiamondChanged, &OnDiamonds);
        QEventSystem::UnRegisterEvent(GameEvent::PlayerLevelUp, &OnLevelUp);
        s_tally = nullptr;
        StartupTest::TearDown();
    }

    // The live patients.
    static std::vector<const Patient*> LivePatients() {
        // The pointers are raw and a patient can leave whenever time runs, so take a new list
        // after each step. Entries without PatientData are passed over, which lets callers use
        // PatientData() unchecked; no patient map at all gives an empty list.
        std::vector<const Patient*> live;
        if (const auto* patients =
                RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::Patient))
            for (const auto& [id, role] : *patients)
                if (const auto* patient = dynamic_cast<const Patient*>(role.Get());
                    patient && patient->PatientData())
                    live.push_back(patient);
        return live;
    }
};

TEST_F(PatientScenarioTest, HalfAnHourOfANewGameTreatsPatientsWhoPayAndLeave) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    // The handlers are registered after these eight seconds, so what happens on the way from Login
    // to test03 is not counted.
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    Tally tally;
    s_tally = &tally;
    QEventSystem::RegisterEvent(GameEvent::CreatePatient, &OnCreate);
    QEventSystem::RegisterEvent(GameEvent::CurePatient, &OnCure);
    QEventSystem::RegisterEvent(GameEvent::GetCureReward, &OnReward);
    QEventSystem::RegisterEvent(GameEvent::CleanTrash, &OnCleanTrash);
    QEventSystem::RegisterEvent(GameEvent::DiamondChanged, &OnDiamonds);
    QEventSystem::RegisterEvent(GameEvent::PlayerLevelUp, &OnLevelUp);
    PlayerMgr& player = PlayerMgr::GetInstance();
    const int32_t goldBefore = player.Gold();

    // Who came by car: a patient seen in its car at any sampled moment.
    std::set<int32_t> seen, byCar;
    // One pass is a quarter of a minute: 120 passes of 15 seconds are 1800 seconds. Someone who
    // comes and goes between two samples is missed, so seen may stay below the arrivals.
    for (int minute = 0; minute < 30 * 4; ++minute) {
        StepSeconds(15);
        for (const Patient* patient : LivePatients()) {
            seen.insert(patient->GetID());
            if (patient->PatientData()->GetPatientCarState() != PatientCarState::Null)
                byCar.insert(patient->GetID());
        }
    }
    const int32_t cured = tally.results[0], failed = tally.results[1], died = tally.results[2];
    std::cout << "arrivals " << tally.arrivals << ", seen " << seen.size() << " (" << byCar.size()
              << " by car), cured " << cured << ", failed " << failed << ", died " << died << ", coins "
              << tally.coins << " worth " << tally.gold << ", litter cleaned " << tally.litterCleaned << "\n";
    EXPECT_GT(tally.arrivals, 10);
    EXPECT_GT(byCar.size(), 0u) << "some come by car";
    EXPECT_GT(seen.size(), byCar.size()) << "most walk in";
    EXPECT_GT(cured, 5);
    EXPECT_GT(tally.coins, 0);
    // Each level-up the reward page claimed pays its level's gold, and some a diamond; the one it
    // still shows is not claimed yet.
    const auto* levelUpPage = UIManager::GetInstance().GetPage<UILevelUpRewards>();
    const int32_t pending = levelUpPage ? levelUpPage->m_rewardLevel : 0;
    int64_t levelGold = 0;
    int32_t levelDiamonds = 0;
    // Read once at the end and applied to every level, so the sum is right as long as the average
    // did not change between the claims.
    const int32_t pay = DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney();
    for (const int32_t level : tally.levelUps) {
        if (level == pending) continue;
        // The lookup takes the level that was left behind: reaching level 2 is paid by cell 1.
        const auto row = LevelMgr::GetInstance().GetLevelConfigCell(level - 1);
        ASSERT_NE(row, nullptr);
        levelGold += int64_t{row->money()} * pay;
        // Adds 1 for a level that pays diamonds, not the amount, to match diamondRewards, which
        // counts events.
        levelDiamonds += row->diamond() > 0;
    }
    // Litter pays 100 gold a piece, or now and then diamonds instead.
    const int64_t litterGold = 100 * int64_t{tally.litterCleaned - (tally.diamondRewards - levelDiamonds)};
    // With 10 pieces cleaned, 3 diamond rewards and 1 of them from a level, 2 pieces paid diamonds
    // and the other 8 paid 800 gold. The starting gold is part of the sum, as a new game need not
    // begin at 0.
    EXPECT_EQ(player.Gold(), goldBefore + tally.gold + litterGold + levelGold)
        << "the coins collected, the litter cleaned and the level-ups are the gold earned";
    EXPECT_LT(static_cast<int32_t>(LivePatients().size()), tally.arrivals) << "patients leave";

    // Reservations held now are held by live characters.
    GameSceneEventTarget& points = *GameSceneEventTarget::GetInstance();
    const auto live = LivePatients();
    for (const auto& seat : points.UseingSeat) {
        const bool held = std::any_of(live.begin(), live.end(), [&](const Patient* patient) {
            return patient->PatientData()->SeatEventBehaviour() == seat.Get();
        });
        EXPECT_TRUE(held) << "a seat in use has a live holder";
    }
    for (const auto& holder : CureDeviceQueueCtrl::GetInstance().UseingCurerole)
        EXPECT_TRUE(testing_support::InRegistry(holder.Get())) << "a device in use has a live holder";

    // The saved record's history agrees with what was counted.
    player.SaveDataNow();
    // The numbers are taken from the stored text, read back after the save, so the checks below
    // cover writing and reading the record as well as the counting.
    const auto read = PlayerDataJson::Read(store().GetString(PlayerMgr::kStoreKey));
    ASSERT_TRUE(read.data) << read.error;
    const auto& history = read.data->achieve.allAchieve;
    ASSERT_TRUE(history);
    const auto count = [&](HistoryType type) {
        const int32_t* n = history->Find(type);
        return n ? *n : 0;
    };
    EXPECT_EQ(count(HistoryType::CreatePatient), tally.arrivals);
    EXPECT_EQ(count(HistoryType::CurePatient), cured);
    EXPECT_EQ(count(HistoryType::CureGoldMoney), tally.gold);

    // Once every character is gone, nothing is reserved any more.
    RoleMgr::GetInstance().Clear();
    StepFrames(2);
    EXPECT_TRUE(points.UseingParking.empty()) << "parking places";
    EXPECT_TRUE(points.UseingSeat.empty()) << "seats";
    EXPECT_EQ(points.UseingTrash.size(), static_cast<size_t>(TrashMgr::GetInstance().GetTrashCount()))
        << "litter spots: only those with litter lying on them stay taken";
    EXPECT_TRUE(CureDeviceQueueCtrl::GetInstance().UseingCurerole.empty()) << "devices";
    for (const auto& [type, used] : CureDeviceQueueCtrl::GetInstance().UseingCureDevice)
        EXPECT_TRUE(used.empty()) << "devices of " << engine::ToString(type);
}

}  // namespace
