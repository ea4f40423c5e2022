// The lifetime counters live in the save record: a counter read for the first time is added with 0,
// additions stop at the 32-bit limits, and the cure count of the whole hospital sums every department.
// The bus events add to their counters; the counters travel with the save record.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <string>
#include <utility>
#include <vector>
#include "characters/RoleType.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/player/PlayerFixture.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/Log.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionDataMgr.h"
#include "patients/CureResultType.h"
#include "progression/HistoryMgr.h"
#include "support/HospitalWorld.h"
#include "tutorial/GuideMgr.h"
#include "support/GuideTestAccess.h"

namespace {

// Sends the game's events and calls the history manager directly, then reads the lifetime counters
// back. The counters live in the player's save record rather than in the manager, so a test resets
// them by replacing that part of the record, and reloading the player brings back what was saved.
// The derived fixture first creates the manager, whose handlers turn events into counts. The final
// test follows a cure one step further, to the tutorial it may start.
class HistoryMgrTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The record has to be loaded before data() and the counters can be used.
        player().InitOrLoadData();
    }
    HistoryMgr& history() { return HistoryMgr::GetInstance(); }
    PlayerData& data() { return player().GetData(); }
};

TEST_F(HistoryMgrTest, AMissingCounterIsAddedWithZeroAndAdditionsSaturate) {
    // Takes the whole map away, so the next read has to create both the map and the counter.
    data().achieve.allAchieve.reset();
    EXPECT_EQ(history().GetHistoryCount(HistoryType::Slot), 0);
    ASSERT_TRUE(data().achieve.allAchieve) << "the counter map is created on first read";
    EXPECT_TRUE(data().achieve.allAchieve->ContainsKey(HistoryType::Slot)) << "the read adds the counter";

    // The return value is the new count, not the amount added: 0 + 3 = 3, then 3 - 1 = 2.
    EXPECT_EQ(history().AddHistoryCount(HistoryType::Slot, 3), 3);
    EXPECT_EQ(history().AddHistoryCount(HistoryType::Slot, -1), 2);
    (*data().achieve.allAchieve)[HistoryType::Slot] = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(history().AddHistoryCount(HistoryType::Slot, 1), std::numeric_limits<int32_t>::max())
        << "a counter stops at its limit instead of turning negative";
    (*data().achieve.allAchieve)[HistoryType::CostDiamond] = std::numeric_limits<int32_t>::min() + 1;
    // The exact result would lie four below the smallest 32-bit value, so it is cut to that value.
    EXPECT_EQ(history().AddHistoryCount(HistoryType::CostDiamond, -5), std::numeric_limits<int32_t>::min())
        << "spent diamonds count down and stop at the lower limit";
}

TEST_F(HistoryMgrTest, TheHospitalsCureCountSumsEveryDepartment) {
    // Starts an empty map inside the record and keeps a reference to it, so the writes below are
    // what the manager reads.
    auto& cures = data().achieve.departCure.emplace();
    cures[DepartmentType::Poor] = 7;
    cures[DepartmentType::Phone] = 5;
    // 7 + 5 = 12. All is a request for the sum, not a department with cures of its own.
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::All), 12);
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::Phone), 5);
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::Frog), 0);
    // The other departments still hold 12 cures, so a plain 32-bit sum would overflow.
    cures[DepartmentType::Frog] = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::All), std::numeric_limits<int32_t>::max())
        << "the total stops at the limit";
    cures[DepartmentType::Frog] = 0;
    EXPECT_TRUE(cures.ContainsKey(DepartmentType::Frog)) << "a department read once gets its counter";
    // A stored entry for All would be counted into the next sum, so asking for the total must not
    // add one.
    EXPECT_FALSE(cures.ContainsKey(DepartmentType::All)) << "the total is no counter of its own";
}

// Counting from the bus: what one send of each event adds, with the arguments its sender passes.
class HistoryCountingTest : public HistoryMgrTest {
  protected:
    void SetUp() override {
        HistoryMgrTest::SetUp();
        history();  // the handlers are registered when the manager is created
    }
    static int32_t StaffCard(RoleType role, int32_t level) {
        return testing_support::HospitalWorld::StaffCard(role, level);
    }
    static void Send(GameEvent event, QEventSystem::Args args) { QEventSystem::SendEvent(event, args); }
};

TEST_F(HistoryCountingTest, EachEventAddsToItsCounter) {
    const int32_t doctor = StaffCard(RoleType::Doctor, 1);
    const int32_t nurse = StaffCard(RoleType::Nurse, 1);
    const int32_t nurseLevel2 = StaffCard(RoleType::Nurse, 2);
    // The table below builds these card ids into its arguments. A missing card has to stop the
    // test here, or the hiring cases would check nothing useful.
    ASSERT_GT(doctor, 0);
    ASSERT_GT(nurse, 0);
    ASSERT_GT(nurseLevel2, 0);
    using V = engine::Value;
    struct Case {
        const char* what;
        GameEvent event;
        QEventSystem::Args args;
        std::vector<std::pair<HistoryType, int32_t>> moved;  // every counter that changes, by how much
    };
    // An empty list means that the event must move no counter. Gold counts only when earned,
    // diamonds only when spent, and spent diamonds are kept as a negative number. A furniture
    // update to level 1 is a purchase, one to a higher level an upgrade. Staff updates follow the
    // level of the card: level 1 counts as hiring, level 2 as an upgrade. A hired doctor or nurse
    // moves two counters, its own and the one for all staff, and an id without a row moves none.
    const std::vector<Case> cases = {
        {"a sign-in", GameEvent::DailySignIn, {}, {{HistoryType::SignIn, 1}}},
        {"a spin", GameEvent::SlotOnce, {}, {{HistoryType::Slot, 1}}},
        {"a promoted patient",
         GameEvent::PromotePatient,
         {V(DepartmentType::Poor), V(1)},
         {{HistoryType::PromotePatient, 1}}},
        {"litter dropped", GameEvent::DropTrash, {}, {{HistoryType::DropTrash, 1}}},
        {"litter cleaned", GameEvent::CleanTrash, {}, {{HistoryType::CleanTrash, 1}}},
        {"a breakdown",
         GameEvent::DepartmentDeviceError,
         {V(DepartmentType::Poor)},
         {{HistoryType::EquipmentError, 1}}},
        {"a repair",
         GameEvent::FinishFixDepartmentDevice,
         {V(DepartmentType::Poor)},
         {{HistoryType::FixEquipment, 1}}},
        {"an award car", GameEvent::GetClickCarAward, {}, {{HistoryType::GetClickCarAward, 1}}},
        {"a ghost", GameEvent::CreateGhost, {}, {{HistoryType::CreateGhost, 1}}},
        {"gold earned", GameEvent::GoldChanged, {V(25)}, {{HistoryType::GoldMoney, 25}}},
        {"one gold earned", GameEvent::GoldChanged, {V(1)}, {{HistoryType::GoldMoney, 1}}},
        {"gold spent", GameEvent::GoldChanged, {V(-40)}, {}},
        {"no gold change", GameEvent::GoldChanged, {V(0)}, {}},
        {"gold without an amount", GameEvent::GoldChanged, {}, {}},
        {"diamonds spent", GameEvent::DiamondChanged, {V(-30)}, {{HistoryType::CostDiamond, -30}}},
        {"diamonds earned", GameEvent::DiamondChanged, {V(30)}, {}},
        {"diamonds without an amount", GameEvent::DiamondChanged, {}, {}},
        {"cure pay", GameEvent::GetCureReward, {V(12)}, {{HistoryType::CureGoldMoney, 12}}},
        {"furniture bought",
         GameEvent::DepartmentUpdate,
         {V(DepartmentType::Poor), V(1), V(1)},
         {{HistoryType::BuyFurniture, 1}}},
        {"furniture raised to level 2",
         GameEvent::DepartmentUpdate,
         {V(DepartmentType::Poor), V(1), V(2)},
         {{HistoryType::UpgradeFurniture, 1}}},
        {"furniture raised to level 5",
         GameEvent::DepartmentUpdate,
         {V(DepartmentType::Poor), V(1), V(5)},
         {{HistoryType::UpgradeFurniture, 1}}},
        {"a doctor hired",
         GameEvent::RecruitRole,
         {V(doctor), V(DepartmentType::Poor)},
         {{HistoryType::EmployDoctor, 1}, {HistoryType::EmployStaff, 1}}},
        {"a nurse hired",
         GameEvent::RecruitRole,
         {V(nurse), V(DepartmentType::Poor)},
         {{HistoryType::EmployNurse, 1}, {HistoryType::EmployStaff, 1}}},
        {"a card without a row hired", GameEvent::RecruitRole, {V(999999), V(DepartmentType::Poor)}, {}},
        {"a level-1 card set to work",
         GameEvent::StaffUpdate,
         {V(DepartmentType::Poor), V(nurse)},
         {{HistoryType::EmployStaff, 1}}},
        {"a staff member upgraded",
         GameEvent::StaffUpdate,
         {V(DepartmentType::Poor), V(nurseLevel2)},
         {{HistoryType::UpgradeStaff, 1}}},
        {"an upgrade to a card without a row",
         GameEvent::StaffUpdate,
         {V(DepartmentType::Poor), V(999999)},
         {}},
        {"a failed cure", GameEvent::CurePatient, {V(), V(CureResultType::Failed)}, {}},
        {"a fatal cure", GameEvent::CurePatient, {V(), V(CureResultType::Death)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty history, so the amounts below are totals and not
        // differences.
        data().achieve = HistoryData{};
        Send(c.event, c.args);
        const auto& counters = data().achieve.allAchieve;
        // Counters with the value 0 are ignored, since merely reading a counter adds it with 0.
        size_t nonZero = 0;
        // An event that counts nothing may leave the map uncreated.
        if (counters)
            for (const auto& [type, count] : *counters)
                nonZero += count != 0;
        // Together with the amounts checked next, this makes the match exact: as many counters
        // moved as are listed, and each listed one by its amount. Hiring a doctor must give 2
        // here.
        EXPECT_EQ(nonZero, c.moved.size()) << "no other counter moves";
        for (const auto& [type, amount] : c.moved)
            EXPECT_EQ(history().GetHistoryCount(type), amount) << engine::ToString(type);
    }
}

TEST_F(HistoryCountingTest, CreationsAndCuresAreCountedPerDepartment) {
    // Each creation is counted twice, once for the whole hospital and once for its department. Two
    // for Poor and one for Frog make the total of 3.
    Send(GameEvent::CreatePatient, {engine::Value(DepartmentType::Poor), engine::Value(1)});
    Send(GameEvent::CreatePatient, {engine::Value(DepartmentType::Poor), engine::Value(1)});
    Send(GameEvent::CreatePatient, {engine::Value(DepartmentType::Frog), engine::Value(1)});
    EXPECT_EQ(history().GetHistoryCount(HistoryType::CreatePatient), 3);
    EXPECT_EQ(history().GetCreatePatientsCount(DepartmentType::Poor), 2);
    EXPECT_EQ(history().GetCreatePatientsCount(DepartmentType::Frog), 1);
    // A department without creations reads as 0.
    EXPECT_EQ(history().GetCreatePatientsCount(DepartmentType::Phone), 0);

    EXPECT_EQ(history().AddCurePatientCount(DepartmentType::Poor, 2), 2);
    EXPECT_EQ(history().AddCurePatientCount(DepartmentType::Poor, 1), 3);
    history().AddCurePatientCount(DepartmentType::Frog, 4);
    // Poor has 2 + 1 = 3 cures and Frog has 4, which makes 7.
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::All), 7);
    EXPECT_EQ(history().GetHistoryCount(HistoryType::CurePatient), 0)
        << "the hospital's cure total is the departments' sum, not the cure counter";
}

TEST_F(HistoryCountingTest, CountersAreSavedAndLoadedWithTheRecord) {
    Send(GameEvent::CreatePatient, {engine::Value(DepartmentType::Poor), engine::Value(1)});
    Send(GameEvent::DiamondChanged, {engine::Value(-30)});
    history().AddCurePatientCount(DepartmentType::Frog, 4);
    // The save must come before the player manager is destroyed, because the counters exist only
    // in its record until they are written.
    player().SaveDataNow();
    // Destroying the manager drops the record in memory, so the counts read afterwards can only
    // come from the stored one. The history manager stays as it is and has to read the newly
    // loaded record.
    PlayerMgr::DestroyInstance();
    player().InitOrLoadData();
    EXPECT_EQ(history().GetHistoryCount(HistoryType::CreatePatient), 1);
    // Spent diamonds are stored as a negative count, and the sign has to survive saving and
    // loading.
    EXPECT_EQ(history().GetHistoryCount(HistoryType::CostDiamond), -30);
    EXPECT_EQ(history().GetCreatePatientsCount(DepartmentType::Poor), 1);
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::Frog), 4);
}

TEST_F(HistoryCountingTest, UnlocksAndVideosAskForAWrite) {
    Send(GameEvent::UnlockDepartment, {engine::Value(DepartmentType::Lounge)});
    // No time passes between the event and this check, so the write has to happen while the event
    // is handled.
    EXPECT_NE(Stored().find("\"UnlockDepart\":1"), std::string::npos) << Stored();
    // Without this pause the write for the video could be held back, as it would follow the
    // previous one too closely.
    StepSeconds(6);  // past the spacing of writes
    Send(GameEvent::PlayVideoComplete, {});
    EXPECT_NE(Stored().find("\"WatchAd\":1"), std::string::npos) << "the record is written at once";
    Send(GameEvent::SlotOnce, {});
    // The spin is the first use of its counter, so its name cannot have reached the store with the
    // two earlier writes.
    EXPECT_EQ(Stored().find("\"Slot\""), std::string::npos) << "other counts wait for the next write";
}

TEST_F(HistoryCountingTest, ClearStopsCountingAndInitRegistersOnce) {
    history().Clear();
    Send(GameEvent::SlotOnce, {});
    EXPECT_EQ(history().GetHistoryCount(HistoryType::Slot), 0) << "no handler after Clear";
    // Calling Init twice must not register the handlers twice, or the single spin below would
    // count as 2.
    history().Init();
    history().Init();
    Send(GameEvent::SlotOnce, {});
    EXPECT_EQ(history().GetHistoryCount(HistoryType::Slot), 1) << "one handler after Init, however often";
}

}  // namespace

namespace {

// The tutorial checks after a cure, with the hospital's state each one reads.
TEST_F(HistoryCountingTest, TheAreaTutorialWaitsForThirtyCuresTheLoungeAndOneOpenArea) {
    tutorials().Set(true);
    struct Case {
        const char* what;
        // These cures go straight into the department's count. The event sent afterwards names no
        // patient and adds none, so 30 here stands for the state right after the 30th cure.
        int32_t curesBefore;
        bool loungeOpen;
        int32_t openAreas;
        bool running;  // another tutorial runs
        bool starts;
    };
    // The first case meets every condition; each of the others changes exactly one of them and
    // must not start the tutorial.
    const Case cases[] = {
        {"the 30th cure", 30, true, 1, false, true},
        {"the 29th cure", 29, true, 1, false, false},
        {"the lounge still closed", 30, false, 1, false, false},
        {"a second area open", 30, true, 2, false, false},
        {"another tutorial running", 30, true, 1, true, false},
    };
    DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    departments.InitDepartmentData();
    const auto loungeRow = DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(DepartmentType::Lounge);
    // The lounge's region is read from this row below, so a missing row has to end the test here.
    ASSERT_TRUE(loungeRow);
    RegionDataMgr::GetInstance().InitRegionData();
    RegionDataMgr::GetInstance().SetUnLock(loungeRow->region());  // the lounge's area
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start is recognised by its line in the log, so a line left by an earlier case would
        // look like a new start.
        ClearLog();
        // Without the reset the cures would add up: 30 from the first case and 29 from the second
        // would pass the limit of 30.
        data().achieve = HistoryData{};
        history().AddCurePatientCount(DepartmentType::Poor, c.curesBefore);
        departments.GetDepartmentData(DepartmentType::Lounge).UnLock = c.loungeOpen;
        // Makes sure that the query follows the field just written; otherwise the closed-lounge
        // case would prove nothing.
        ASSERT_EQ(departments.GetDepartmentUnlock(DepartmentType::Lounge), c.loungeOpen);
        // The count is written directly, so each case sets the number of open areas without
        // opening real ones.
        RegionDataMgr::GetInstance().unlocedkRegionCount = c.openAreas;
        if (c.running)
            GuideMgrTestAccess::Run(GuideType::UnlockDepartLounge);
        else
            GuideMgrTestAccess::Stop();
        // A cure without a patient object counts no department, so the total is the one set above.
        Send(GameEvent::CurePatient, {engine::Value(), engine::Value(CureResultType::Success)});
        // Holds in every case, so a tutorial that does not start cannot be explained by an event
        // that never arrived.
        EXPECT_EQ(history().GetHistoryCount(HistoryType::CurePatient), 1);
        // Compares both ways: the line must be there when the tutorial should start and be absent
        // when it should not.
        EXPECT_EQ(engine::log::Contains(engine::log::Level::Info, "StartGuide UnlockHospitalArea"), c.starts);
    }
}

}  // namespace
