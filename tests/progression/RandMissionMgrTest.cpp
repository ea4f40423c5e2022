// The random mission: the first mission, the kinds drawn after each other, targets and their
// pricing, progress from the bus, the claim and its lifetime counter, and stored records read back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/MoneyData.h"
#include "core/player/PlayerFixture.h"
#include "data/MissionsRandomConfig.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageId.h"
#include "localisation/LanguageMgr.h"
#include "patients/CureResultType.h"
#include "progression/HistoryMgr.h"
#include "progression/HistoryType.h"
#include "progression/RandMissionMgr.h"
#include "support/HospitalWorld.h"
#include "support/ShownToasts.h"
#include "tutorial/GuideMgr.h"

namespace {

using engine::Value;
using Kind = RandMissionType;

// The largest 32-bit value, 2147483647, at which the tests below expect targets, counts and gold
// to stop instead of wrapping.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Fixture for the mission tests. A test writes the player's stored mission record directly, or
// lets the manager draw one, then sends events on the bus or calls the manager, and reads back the
// record, the gold and the lines gathered in `events`. Because the manager works on that same
// record, a field written through record() takes effect at the next query or event.
class RandMissionTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        OpenClinics({DepartmentType::CosPlay});  // a new game's clinic
        // Both managers are reached here, before a test sends its first event.
        // EachKindCountsOnlyItsOwnEvent relies on this: it writes the record and sends events
        // without ever calling mgr() itself.
        HistoryMgr::GetInstance();
        mgr();
        Listen({GameEvent::RandMissionStateChanged, GameEvent::GetRandMissionReward});
    }

    static RandMissionMgr& mgr() { return RandMissionMgr::GetInstance(); }
    // Looked up afresh on each call, so it still refers to the current data after InitOrLoadData
    // has run again in the save and load test.
    RandMissionData& record() { return player().GetData().randMission; }
    static void OpenClinics(std::initializer_list<DepartmentType> clinics) {
        testing_support::HospitalWorld::OpenClinics(clinics);
    }
    // Every department closed: nothing can be upgraded, so every mission after the first is drawn.
    static void NothingToUpgrade() {
        OpenClinics({});
        for (auto& [type, department] : *PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic)
            department.UnLock = false;
        // The flags above are changed directly in the stored departments, so the count held by the
        // manager has to be overwritten too. DrawnKindsComeFromTheListAndNeverRepeatTheLastOne
        // asserts that no upgrade is possible afterwards.
        DepartmentMgr::GetInstance().m_unLockDepartmentCount = -1;
    }
    // Expected targets and rewards are built from this value instead of fixed sums, so they follow
    // the pay data. Read it while a clinic is open: the pricing test takes it before closing them.
    static int32_t AveragePay() {
        return DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney();
    }
    static bool CanUpgrade(DepartmentType type) {
        return DepartmentDataMgr::GetInstance().IsDepartmentCanUpgrade(type);
    }

    // A running mission of that kind, as a stored record would hold it.
    void Running(Kind kind, int32_t condition, int32_t count = 0, Value param = {}) {
        // Fields are written without going through the manager, so no state change is announced.
        // The state is UnFinished even when count has reached condition; a test that needs a
        // claimable mission sets Acceptable afterwards.
        record().type = kind;
        record().condition = condition;
        record().count = count;
        record().param = std::move(param);
        record().state = MissionState::UnFinished;
    }
    // Replaces the table by these rows (kind, target, gold factor) and rebuilds the lookups.
    static void Table(std::initializer_list<std::tuple<Kind, int32_t, float>> rows) {
        auto& table = Config::MissionsRandomConfig::getInstace().AllData;
        table.Clear();
        // Each row needs its own key or a later row would replace an earlier one: two rows get
        // "100" and "101".
        int32_t key = 100;
        for (const auto& [kind, target, gold] : rows)
            table.Set(std::to_string(key++), std::make_shared<const Config::MissionsRandomCell>(
                                                 static_cast<int32_t>(kind), target, "h_missionname_04",
                                                 "trophy_001", gold, -1, -1));
        // Has to follow the filling of the table, since lookups made from the former rows would
        // otherwise stay in use.
        mgr().Clear();
    }
    // Counts the recorded lines that begin with the event's name. rfind with position 0 matches
    // only at the start of the line, so "RandMissionStateChanged []" counts whatever arguments
    // follow the name.
    size_t Sent(GameEvent key) const {
        size_t n = 0;
        for (const std::string& line : events)
            if (line.rfind(engine::ToString(key), 0) == 0) ++n;
        return n;
    }
    // Uses the game's own formatter, so expected texts hold whatever unit the amount is shown in.
    static std::string Money(int32_t n) { return MoneyData(n).GetUnitFormat(); }
};

// ---- drawing -------------------------------------------------------------------------------------

TEST_F(RandMissionTest, ANewPlayersFirstQueryCreatesOneParkingViolationToEvict) {
    // This query is what creates the mission: the record of a new player holds none until somebody
    // asks.
    EXPECT_EQ(mgr().GetCurRandMissionType(), Kind::ClickCarAward);
    // The first mission has a target of its own. A ClickCarAward mission drawn later takes the
    // target of its row, as the one-row table with 5 shows further down.
    EXPECT_EQ(record().condition, 1) << "not the row's 5";
    EXPECT_EQ(record().count, 0);
    EXPECT_EQ(record().state, MissionState::UnFinished);
    // Being remembered as the last kind, it is left out of the next random draw when there is
    // another kind to pick.
    EXPECT_EQ(mgr().LastRandMission(), Kind::ClickCarAward);
    EXPECT_EQ(mgr().GetCurRandMissionDesc(), "Evict 1 parking violations");
    EXPECT_EQ(Sent(GameEvent::RandMissionStateChanged), 1u);
    mgr().GetCurRandMissionData();
    EXPECT_EQ(Sent(GameEvent::RandMissionStateChanged), 1u) << "a later query draws nothing";
}

TEST_F(RandMissionTest, AnUpgradeFollowsEveryOtherMissionAndNamesCosPlayForTheFirstTen) {
    ASSERT_TRUE(CanUpgrade(DepartmentType::CosPlay));
    // Stands for the mission just finished. Since it is not an upgrade and CosPlay can be
    // upgraded, the next one must be an upgrade.
    Running(Kind::Slot, 1);
    mgr().UpdateNextRandMission();
    EXPECT_EQ(record().type, Kind::UpgradeDepart);
    EXPECT_EQ(record().condition, 2);
    EXPECT_EQ(mgr().GetCurRandMissionDepartment(), DepartmentType::CosPlay);
    EXPECT_EQ(mgr().GetCurRandMissionDesc(), "Upgrade Anime-addiction Clinic");

    // After the upgrade, a drawn kind; never the same random kind twice in a row.
    mgr().UpdateNextRandMission();
    // The previous mission was an upgrade, so this one is drawn from the random kinds although
    // CosPlay can still be upgraded.
    EXPECT_NE(record().type, Kind::UpgradeDepart);

    // Past ten rewards the department is any that can be upgraded; CosPlay is not asked for first.
    HistoryMgr::GetInstance().AddHistoryCount(HistoryType::RandomMission,
                                              RandMissionMgr::kCosPlayMissions + 1);
    Running(Kind::Slot, 1);
    mgr().UpdateNextRandMission();
    // Asserted, not just expected, because the department asked for next has a meaning only on an
    // upgrade mission.
    ASSERT_EQ(record().type, Kind::UpgradeDepart);
    // More than one department may qualify, so the test checks that the choice can be upgraded and
    // not which one it is.
    EXPECT_TRUE(CanUpgrade(mgr().GetCurRandMissionDepartment()));
}

TEST_F(RandMissionTest, DrawnKindsComeFromTheListAndNeverRepeatTheLastOne) {
    NothingToUpgrade();
    ASSERT_FALSE(DepartmentMgr::GetInstance().IsAnyDepartmentCanUpgrade());
    // WatchAd and CleanTrash can make progress, as the event table below shows, but they are not
    // among the kinds drawn here.
    const std::set<Kind> list{Kind::Slot, Kind::CurePatient, Kind::CureGoldMoney, Kind::ClickCarAward};
    std::set<Kind> seen;
    // The first query creates the ClickCarAward mission, which gives the loop a last kind to
    // compare the first draw with.
    Kind last = mgr().GetCurRandMissionType();
    for (int i = 0; i < 200; ++i) {
        mgr().UpdateNextRandMission();
        const Kind drawn = record().type;
        ASSERT_TRUE(list.contains(drawn)) << engine::ToString(drawn);
        ASSERT_NE(drawn, last) << "draw " << i;
        ASSERT_EQ(mgr().LastRandMission(), drawn);
        seen.insert(drawn);
        last = drawn;
    }
    // Equality works both ways: nothing outside the list was drawn, and 200 draws brought up each
    // of the four kinds at least once.
    EXPECT_EQ(seen, list);
}

TEST_F(RandMissionTest, AListOfOneKindOrNoneStillDrawsAMission) {
    NothingToUpgrade();
    mgr().GetCurRandMissionData();  // ClickCarAward, the last kind
    Table({{Kind::ClickCarAward, 5, 8}});
    mgr().UpdateNextRandMission();  // the first random draw after a rebuild
    mgr().UpdateNextRandMission();  // the last kind is the only one
    // Excluding the last kind would leave nothing to pick, so the rule against repeats gives way
    // and the same kind comes again.
    EXPECT_EQ(record().type, Kind::ClickCarAward);
    EXPECT_EQ(record().condition, 5);

    // An upgrade row is not part of the random list, so this table leaves that list empty, and
    // NothingToUpgrade rules out an upgrade mission as well.
    Table({{Kind::UpgradeDepart, 2, 5}});
    mgr().UpdateNextRandMission();
    EXPECT_EQ(record().type, Kind::ClickCarAward) << "the first mission's kind when the list is empty";
    // With an empty list this method itself answers Unkonwn; the fallback to ClickCarAward seen
    // above is made by the drawing that calls for a kind.
    EXPECT_EQ(mgr().GetRandMissionTypeExcludeUpgradeDepart(), Kind::Unkonwn);
}

// ---- targets -------------------------------------------------------------------------------------

TEST_F(RandMissionTest, ACurePayTargetIsPricedInSixtyFourBitsAndStopsAtTheLimit) {
    // Must be read before the clinics are closed on the next lines, because the expected target is
    // computed from it later.
    const int32_t average = AveragePay();
    ASSERT_GT(average, 0);
    OpenClinics({});
    mgr().GetCurRandMissionData();
    record().type = Kind::UpgradeDepart;  // so the next draw is random
    // The Slot row gives the draw a second kind, so the loop below may pass through other missions
    // before it reaches CureGoldMoney.
    Table({{Kind::CureGoldMoney, 20, 6}, {Kind::Slot, 1, 8}});
    mgr().Clear();
    // Drawn with no clinic open: no target yet, and the slider shows nothing rather than 0 / 0.
    while (record().type != Kind::CureGoldMoney)
        mgr().UpdateNextRandMission();
    // The target is the row's number times the average pay, and no open clinic means no pay to
    // multiply by. Zero therefore marks a target still to be priced.
    EXPECT_EQ(record().condition, 0);
    EXPECT_EQ(mgr().GetCurRandMissionProgress(), 0.0f);
    // Priced at the first query once a clinic pays.
    OpenClinics({DepartmentType::CosPlay});
    // The query replaces the zero by 20 times the average: with an average pay of 30 the target
    // would be 600.
    EXPECT_EQ(mgr().GetCurRandMissionData().condition, 20 * average);
    EXPECT_EQ(mgr().GetCurRandMissionDesc(), "Cure " + Money(20 * average) + " patients");

    // A target that overflows 32 bits stops at the limit.
    Table({{Kind::CureGoldMoney, kMax / 2, 6}});
    // Condition 0 makes the next query price the mission from the table again.
    Running(Kind::CureGoldMoney, 0);
    EXPECT_EQ(mgr().GetCurRandMissionData().condition, kMax);
}

TEST_F(RandMissionTest, TheSliderShowsTheShareReachedOneWhenCompleteAndZeroWithoutATarget) {
    // The rows cover an ordinary share (6 of 15 is 0.4), a missing target, and a count beyond the
    // target (40 of 15 gives 1, not 2.67). With 0 of 0 the state decides: Acceptable gives 1,
    // UnFinished gives 0, and nothing is divided by zero.
    struct Case {
        int32_t condition, count;
        MissionState state;
        float value;
    } cases[] = {{15, 0, MissionState::UnFinished, 0},  {15, 6, MissionState::UnFinished, 0.4f},
                 {0, 0, MissionState::UnFinished, 0},   {0, 0, MissionState::Acceptable, 1},
                 {15, 15, MissionState::Acceptable, 1}, {15, 40, MissionState::UnFinished, 1}};
    for (const Case& c : cases) {
        Running(Kind::CurePatient, c.condition, c.count);
        record().state = c.state;
        const float value = mgr().GetCurRandMissionProgress();
        EXPECT_FALSE(std::isnan(value));
        EXPECT_FLOAT_EQ(value, c.value) << c.count << "/" << c.condition;
    }
}

// ---- progress ------------------------------------------------------------------------------------

TEST_F(RandMissionTest, EachKindCountsOnlyItsOwnEvent) {
    // Fills argument places whose content does not affect the count, such as the first argument of
    // CurePatient.
    const Value none;
    // `counted` is the progress expected from one event, starting at 0. GetCureReward adds its
    // amount, while the other matching events add 1. A failed cure, a negative amount, another
    // department or another kind's event adds nothing.
    struct Case {
        Kind kind;
        GameEvent event;
        std::vector<Value> args;
        int32_t counted;
    } cases[] = {
        {Kind::CurePatient, GameEvent::CurePatient, {none, Value(CureResultType::Success)}, 1},
        {Kind::CurePatient, GameEvent::CurePatient, {none, Value(CureResultType::Failed)}, 0},
        {Kind::CurePatient, GameEvent::CurePatient, {none, Value(CureResultType::Death)}, 0},
        {Kind::CureGoldMoney, GameEvent::GetCureReward, {Value(250)}, 250},
        {Kind::CureGoldMoney, GameEvent::GetCureReward, {Value(-5)}, 0},
        {Kind::Slot, GameEvent::SlotOnce, {Value("")}, 1},
        {Kind::WatchAd, GameEvent::PlayVideoComplete, {Value("")}, 1},
        {Kind::CleanTrash, GameEvent::CleanTrash, {none}, 1},
        {Kind::ClickCarAward, GameEvent::GetClickCarAward, {none}, 1},
        {Kind::UpgradeDepart,
         GameEvent::DepartmentUpdate,
         {Value(DepartmentType::CosPlay), Value(1), Value(2)},
         1},
        {Kind::UpgradeDepart, GameEvent::StaffUpdate, {Value(DepartmentType::CosPlay), Value(10001)}, 1},
        {Kind::UpgradeDepart,
         GameEvent::DepartmentUpdate,
         {Value(DepartmentType::Poor), Value(1), Value(2)},
         0},
        {Kind::UpgradeDepart, GameEvent::StaffUpdate, {Value(DepartmentType::Poor), Value(10001)}, 0},
        {Kind::Slot, GameEvent::GetClickCarAward, {none}, 0},
        {Kind::CurePatient, GameEvent::GetCureReward, {Value(250)}, 0},
    };
    for (const Case& c : cases) {
        // A target of 1000 lies above the largest step, 250, so no case completes its mission. The
        // department is stored for each kind, but only the UpgradeDepart rows depend on it.
        Running(c.kind, 1000, 0, Value(static_cast<int32_t>(DepartmentType::CosPlay)));
        events.clear();
        QEventSystem::SendEvent(c.event, c.args);
        SCOPED_TRACE(engine::ToString(c.kind) + " from " + engine::ToString(c.event));
        EXPECT_EQ(record().count, c.counted);
        // An event that adds nothing must also stay silent, so listeners are not told of a change
        // that did not happen.
        EXPECT_EQ(Sent(GameEvent::RandMissionStateChanged), c.counted ? 1u : 0u) << "a step is announced";
    }
}

TEST_F(RandMissionTest, ProgressStopsAtTheTargetAndACompleteMissionCountsNothingMore) {
    Running(Kind::CureGoldMoney, 1000, 900);
    // 900 + 500 would be 1400; the count stops at 1000 and the mission becomes claimable in the
    // same step.
    QEventSystem::SendEvent(GameEvent::GetCureReward, {Value(500)});
    EXPECT_EQ(record().count, 1000);
    EXPECT_EQ(record().state, MissionState::Acceptable);
    events.clear();
    QEventSystem::SendEvent(GameEvent::GetCureReward, {Value(500)});
    EXPECT_EQ(record().count, 1000);
    // Once Acceptable, a mission neither counts nor announces, so the list cleared just before
    // stays empty.
    EXPECT_TRUE(events.empty());

    // The sum is taken in 64 bits: near the limit it does not wrap.
    Running(Kind::CureGoldMoney, kMax, kMax - 5);
    // 2147483642 + 100 exceeds the 32-bit limit and would turn negative if it were added in that
    // width.
    QEventSystem::SendEvent(GameEvent::GetCureReward, {Value(100)});
    EXPECT_EQ(record().count, kMax);
    EXPECT_EQ(record().state, MissionState::Acceptable);

    // Two upgrades in the named department complete an upgrade mission.
    mgr().GetCurMissionReward();
    // The department is stored in the record as a plain integer, not as an enum value.
    Running(Kind::UpgradeDepart, 2, 0, Value(static_cast<int32_t>(DepartmentType::CosPlay)));
    QEventSystem::SendEvent(GameEvent::DepartmentUpdate,
                            {Value(DepartmentType::CosPlay), Value(1), Value(3)});
    QEventSystem::SendEvent(GameEvent::StaffUpdate, {Value(DepartmentType::CosPlay), Value(10002)});
    // A department update and a staff update count towards the same target of 2.
    EXPECT_EQ(record().state, MissionState::Acceptable);
}

// ---- claiming ------------------------------------------------------------------------------------

TEST_F(RandMissionTest, AClaimPaysTheRowsMultipleOfTheAveragePayCountsItAndDrawsTheNext) {
    const int32_t average = AveragePay();
    ASSERT_GT(average, 0);
    Running(Kind::Slot, 1);
    // A claim is accepted only in the Acceptable state. Here it must leave the mission in place
    // and send no reward event.
    mgr().GetCurMissionReward();  // running: nothing
    EXPECT_EQ(record().type, Kind::Slot);
    EXPECT_EQ(Sent(GameEvent::GetRandMissionReward), 0u);

    // One spin reaches the target of 1, so the mission becomes claimable through the bus and not
    // by a write to the record.
    QEventSystem::SendEvent(GameEvent::SlotOnce, {Value("")});
    ASSERT_TRUE(mgr().IsCurMissionCompleted());
    const int32_t gold = player().Gold();
    mgr().GetCurMissionReward();
    // The Slot row's gold factor is 8, so with an average pay of 30 the claim would add 240.
    EXPECT_EQ(player().Gold(), gold + 8 * average);
    EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"Money x " + Money(8 * average)});
    EXPECT_EQ(HistoryMgr::GetInstance().GetHistoryCount(HistoryType::RandomMission), 1);
    EXPECT_EQ(Sent(GameEvent::GetRandMissionReward), 1u);
    EXPECT_EQ(events.back(), "RandMissionStateChanged []") << "the next mission is drawn after the reward";
    // The claimed mission was not an upgrade, so an upgrade follows. The next claim below relies
    // on this, as it expects the upgrade row's factor of 5.
    EXPECT_EQ(record().type, Kind::UpgradeDepart);
    EXPECT_EQ(record().state, MissionState::UnFinished);

    // Paid but not counted while another tutorial runs.
    record().state = MissionState::Acceptable;
    GuideMgr::GetInstance().currentGuideType = GuideType::FixEquipment;
    mgr().GetCurMissionReward();
    // Both claims add up: 8 + 5 = 13 times the average pay above the starting gold, although the
    // second is not counted in the history.
    EXPECT_EQ(player().Gold(), gold + 8 * average + 5 * average);
    EXPECT_EQ(HistoryMgr::GetInstance().GetHistoryCount(HistoryType::RandomMission), 1);
    // The random-mission tutorial's own claim counts.
    record().state = MissionState::Acceptable;
    GuideMgr::GetInstance().currentGuideType = GuideType::RandMission;
    mgr().GetCurMissionReward();
    EXPECT_EQ(HistoryMgr::GetInstance().GetHistoryCount(HistoryType::RandomMission), 2);
    // The guide manager is a singleton, so the field is set back once the last claim is checked.
    GuideMgr::GetInstance().currentGuideType = GuideType::None;
}

TEST_F(RandMissionTest, ARewardBeyondThirtyTwoBitsStopsAtTheLimit) {
    // Even an average pay of 1 gives a reward of about 3000000000, above the limit of 2147483647.
    Table({{Kind::Slot, 1, 3.0e9f}});
    Running(Kind::Slot, 1, 1);
    record().state = MissionState::Acceptable;
    // Starting from no gold, the final amount shows the capped reward alone.
    player().GetData().gold = 0;
    mgr().GetCurMissionReward();
    EXPECT_EQ(player().Gold(), kMax);
}

// ---- stored records ------------------------------------------------------------------------------

TEST_F(RandMissionTest, AStoredDepartmentIsReadFromAnyWholeNumberAndAMissionNamingNoneIsRedrawn) {
    // A whole number is accepted as an integer of either width, as a double without a fraction, or
    // as digits in a string. A boolean, a fraction, a name, a leading space or a number beyond 32
    // bits is refused. 0 and 9999 are whole numbers but name no department.
    struct Case {
        Value param;
        DepartmentType named;  // Unkown: redrawn
    } cases[] = {
        {Value(4), DepartmentType::CosPlay},
        {Value(int64_t{4}), DepartmentType::CosPlay},
        {Value(4.0), DepartmentType::CosPlay},
        {Value("4"), DepartmentType::CosPlay},
        {Value(4.5), DepartmentType::Unkown},
        {Value(true), DepartmentType::Unkown},
        {Value("CosPlay"), DepartmentType::Unkown},
        {Value(" 4"), DepartmentType::Unkown},
        {Value(int64_t{1} << 33), DepartmentType::Unkown},
        {Value(), DepartmentType::Unkown},
        {Value(0), DepartmentType::Unkown},
        {Value(9999), DepartmentType::Unkown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param.ToString());
        // The count starts at 1 to tell the outcomes apart: a mission that is kept still has 1, a
        // redrawn one starts again at 0. Writing the whole record also stops a redraw in one case
        // from affecting the next.
        Running(Kind::UpgradeDepart, 2, 1, c.param);
        EXPECT_EQ(mgr().GetCurRandMissionDepartment(), c.named);
        // Asking for the type is enough to have an unusable upgrade mission replaced; no event or
        // explicit update is needed.
        const Kind kind = mgr().GetCurRandMissionType();
        if (c.named == DepartmentType::Unkown) {
            EXPECT_NE(kind, Kind::UpgradeDepart) << "a mission that can never progress is replaced";
            EXPECT_EQ(record().count, 0);
        } else {
            EXPECT_EQ(kind, Kind::UpgradeDepart);
            EXPECT_EQ(record().count, 1);
        }
    }
}

TEST_F(RandMissionTest, ARunningUpgradeMissionSurvivesSaveAndLoad) {
    Running(Kind::Slot, 1);
    // The mission is drawn and not written by Running, so the department that gets saved is in the
    // form the manager itself stores.
    mgr().UpdateNextRandMission();
    ASSERT_EQ(record().type, Kind::UpgradeDepart);
    QEventSystem::SendEvent(GameEvent::DepartmentUpdate,
                            {Value(DepartmentType::CosPlay), Value(1), Value(2)});
    player().SaveDataNow();
    // Wipes the record in memory, so whatever is read after the load can only have come from the
    // saved data.
    record() = RandMissionData{};
    player().InitOrLoadData();
    // The stored number comes back wider than it was written, which is why the table in the
    // previous test includes the 64-bit form of 4.
    EXPECT_TRUE(record().param.IsInt64()) << "the reader gives a 64-bit integer";
    EXPECT_EQ(mgr().GetCurRandMissionDepartment(), DepartmentType::CosPlay);
    EXPECT_EQ(mgr().GetCurRandMissionType(), Kind::UpgradeDepart);
    EXPECT_EQ(record().count, 1);
}

}  // namespace
