// The daily and weekly missions: both lists dealt in table order on a new record, the cure-pay
// target priced once a pay is known, the game events each mission counts, claiming once, and the
// complete-all mission.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "characters/RoleType.h"
#include "data/tables/StaffConfig.h"
#include "engine/platform/Platform.h"
#include "hospital/PowerUpMgr.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"
#include "progression/MissionsFixture.h"
#include "progression/RewardType.h"
#include "support/HospitalWorld.h"

namespace {

using V = engine::Value;

// The daily list as it is expected to be dealt, ids in table order, with the complete-all mission
// "199" at the end. Lists are compared with it element by element, so a row added to the table,
// removed or moved has to be followed here. It holds 13 ids, indices 0 to 12, which is why a later
// test asks for index 13 to get no mission.
const std::vector<std::string> kDailyIds = {"100", "101", "102", "103", "104", "105", "106",
                                            "107", "108", "109", "110", "111", "199"};
// The weekly ids are the daily ones plus 100. The tests below lean on that pairing: "100" and
// "200" both count sign-ins, "107" and "207" cure pay, "110" and "210" litter, and "199" and "299"
// are the complete-all missions.
const std::vector<std::string> kWeeklyIds = {"200", "201", "202", "203", "204", "205", "206",
                                             "207", "208", "209", "210", "211", "299"};

TEST_F(MissionsTest, ANewRecordDealsBothListsInTableOrderAndKeepsThemOnItsFirstDay) {
    // Nothing in the set-up has dealt the lists yet; the first Ids call below does. The pay is
    // asserted before that call because with a pay of 0 the cure-pay target and the value expected
    // for it would both be 0, and the loop would prove nothing.
    ASSERT_TRUE(record().dailyMission.empty());
    ASSERT_GT(AveragePay(), 0) << "a new hospital's clinic pays";
    EXPECT_EQ(Ids(MissionType::Daily), kDailyIds);
    EXPECT_EQ(Ids(MissionType::Weekly), kWeeklyIds);
    for (const std::string& id : kDailyIds) {
        const MissionItem& item = Item(id);
        const auto row = missions().GetMissionConfigData(id);
        // For a cure-pay mission the table stores a number of average cures, not an amount of
        // gold. Row "107" holds 60, so with an average pay of 50 its target would be 3000. Other
        // rows use their number as it stands.
        const int32_t target = row->task_subtype() == static_cast<int32_t>(MissionsSubType::CureGoldMoney)
                                   ? row->complete_condition() * AveragePay()
                                   : row->complete_condition();
        EXPECT_EQ(item.condition, target) << id;
        EXPECT_EQ(item.count, 0) << id;
        EXPECT_EQ(item.state, MissionState::UnFinished) << id;
    }
    EXPECT_EQ(Item("207").condition, 360 * AveragePay());
    // Only the daily and the weekly type have a list here. The other two types give a null pointer
    // rather than an empty list, so a caller that may pass them has to test the result before
    // looping over it.
    EXPECT_EQ(missions().GetUserMissionList(MissionType::Unkonwn), nullptr);
    EXPECT_EQ(missions().GetUserMissionList(MissionType::Achieve), nullptr);

    // The record was made today: the start-up's check deals nothing anew.
    Item("103").count = 7;
    // The 7 written above goes straight into the player's record, because Item returns a
    // reference. If the check dealt the list again, the count would be back at 0. The empty event
    // list also shows that dealing, reading and checking announce nothing.
    missions().CheckToResetMissionData();
    EXPECT_EQ(Item("103").count, 7);
    EXPECT_TRUE(events.empty());
}

// A cure-pay mission dealt before any clinic pays would keep the target 0 and could never finish,
// nor could its complete-all mission: it is priced at the first access with a pay.
TEST_F(MissionsTest, ACurePayTargetIsPricedAtTheFirstAccessWithAPayBeforeAnythingCounts) {
    // The clinic has to close before the first Item call. The set-up left it open, and the lists
    // are dealt at first access, so any earlier read would already have priced the mission.
    OpenOnlyCosPlay(false);
    ASSERT_EQ(AveragePay(), 0);
    EXPECT_EQ(Item("107").condition, 0) << "no pay yet: not priced";
    // With a target of 0, any count would look like a reached target. The income is therefore
    // dropped while there is no price: the count stays 0 and the mission is not claimable.
    QEventSystem::SendEvent(GameEvent::GetCureReward, {V(500)});
    EXPECT_EQ(Item("107").count, 0);
    EXPECT_EQ(Item("107").state, MissionState::UnFinished);

    OpenOnlyCosPlay(true);
    const int32_t pay = AveragePay();
    ASSERT_GT(pay, 0);
    // The handler has to price the mission before it adds the income. With a pay of 50 the target
    // becomes 3000 and the count 50; the 500 sent while no clinic was open does not come back.
    QEventSystem::SendEvent(GameEvent::GetCureReward, {V(pay)});
    EXPECT_EQ(Item("107").condition, 60 * pay) << "priced before the income counts";
    EXPECT_EQ(Item("207").condition, 360 * pay);
    EXPECT_EQ(Item("107").count, pay);

    // An older record that kept the 0 is repaired by the same rule.
    Item("207").condition = 0;
    // The read itself does the repair: Item goes through GetUserMissionItem, which prices a target
    // of 0 as soon as a pay is known. No event is needed in between.
    EXPECT_EQ(Item("207").condition, 360 * pay);
}

TEST_F(MissionsTest, TargetsAndCountsStopAtTheStoredLimit) {
    // A pay of 10^8: 60 and 360 times it do not fit 32 bits.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::All, PowerUpType::AddAllDepartmentPay,
                                                   1e8f);
    // The bound makes sure that both products overflow: 60 times 50,000,000 is 3,000,000,000,
    // already above the int32 limit of 2,147,483,647, and the weekly factor of 360 goes further
    // still.
    ASSERT_GT(AveragePay(), 50'000'000);
    EXPECT_EQ(Item("107").condition, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Item("207").condition, std::numeric_limits<int32_t>::max());

    // Only 5 below the limit, so adding 1000 in 32 bits would wrap to a negative count. The target
    // is the limit itself, which means the mission can become claimable only if the sum stops
    // exactly there.
    Item("107").count = std::numeric_limits<int32_t>::max() - 5;
    QEventSystem::SendEvent(GameEvent::GetCureReward, {V(1000)});
    EXPECT_EQ(Item("107").count, std::numeric_limits<int32_t>::max()) << "the count saturates";
    EXPECT_EQ(Item("107").state, MissionState::Acceptable);
}

// ---- progress ---------------------------------------------------------------------------------

class MissionProgressTest : public MissionsTest {
  protected:
    void SetUp() override {
        // The base set-up loads the player and creates the manager but deals no list. Rows added
        // after it and before the first access are therefore part of the first deal; added later,
        // they would wait until a list is emptied and dealt again.
        MissionsTest::SetUp();
        // Rows for the subtypes the table's own rows leave out, daily and weekly.
        int32_t key = 150;
        // The eleven subtypes get the daily keys 150 to 160 and the weekly keys 250 to 260, in
        // this order: EmployStaff is 150 and 250, CurePatientPoor 160 and 260. These keys do not
        // collide with the table's own ids listed above.
        for (const MissionsSubType subType :
             {MissionsSubType::EmployStaff, MissionsSubType::GoldMoney, MissionsSubType::CostDiamond,
              MissionsSubType::BuyFurniture, MissionsSubType::UnlockDepart, MissionsSubType::PromotePatient,
              MissionsSubType::WardRoomPatient, MissionsSubType::RecoveryPatient,
              MissionsSubType::DrugstorePatient, MissionsSubType::CatchGhost,
              MissionsSubType::CurePatientPoor}) {
            // A target of 1000 lies far above what the cases send to these rows, at most 30, so
            // none of them reaches its target by counting and the counts compared are the amounts
            // as sent.
            AddRow(std::to_string(key), MissionType::Daily, subType, 1000);
            AddRow(std::to_string(key + 100), MissionType::Weekly, subType, 1000);
            ++key;
        }
    }
    // The progress of each subtype's daily mission, and of its weekly one where it differs.
    static std::map<MissionsSubType, int32_t> Progress() {
        // Counts of 0 are left out, so an empty map means that no mission moved. Daily and weekly
        // missions of one subtype share an entry.
        std::map<MissionsSubType, int32_t> progress;
        for (const MissionType type : {MissionType::Daily, MissionType::Weekly})
            for (const MissionItem& item : *missions().GetUserMissionList(type))
                if (item.count != 0) {
                    const auto subType = static_cast<MissionsSubType>(
                        missions().GetMissionConfigData(item.id)->task_subtype());
                    // The daily list is read first, so its count normally takes the entry. emplace
                    // leaves an existing entry alone; a later mission of the same subtype with
                    // another non-zero count is reported as a failure instead of being overwritten
                    // silently.
                    const auto [it, added] = progress.emplace(subType, item.count);
                    if (!added && it->second != item.count) ADD_FAILURE() << item.id << " differs from daily";
                }
        return progress;
    }
    static int32_t StaffCard(RoleType role, int32_t level) {
        return testing_support::HospitalWorld::StaffCard(role, level);
    }
};

TEST_F(MissionProgressTest, EachEventAdvancesItsMissionInBothLists) {
    // The cards need real levels because the level decides what a staff update means: the nurse's
    // level 2 counts as an upgrade, while the doctor's level 1 belongs to a hire and must not.
    const int32_t doctor = StaffCard(RoleType::Doctor, 1);
    const int32_t nurse2 = StaffCard(RoleType::Nurse, 2);
    ASSERT_GT(doctor, 0);
    ASSERT_GT(nurse2, 0);
    using enum MissionsSubType;
    struct Send {
        GameEvent event;
        QEventSystem::Args args;
    };
    // The expected map is complete, not a sample. A case fails as well when its events move a
    // mission it does not name, and an empty map says that the events must count for nothing.
    struct Case {
        const char* what;
        std::vector<Send> sends;
        std::map<MissionsSubType, int32_t> progress;
    };
    // Several events are told apart by their arguments. The sign matters for money: gold counts
    // when it rises, diamonds when they fall, and -30 is counted as 30. For DepartmentUpdate the
    // last argument decides: 1 is a purchase, 3 an upgrade.
    const std::vector<Case> cases = {
        {"a cure without its patient",
         {{GameEvent::CurePatient, {V(), V(CureResultType::Success)}}},
         {{CurePatient, 1}}},
        {"a failed cure", {{GameEvent::CurePatient, {V(), V(CureResultType::Failed)}}}, {}},
        // The level-up page reports a hire twice: as put to work and as a level-1 staff update.
        {"a hire",
         {{GameEvent::RecruitRole, {V(doctor), V(DepartmentType::CosPlay)}},
          {GameEvent::StaffUpdate, {V(DepartmentType::CosPlay), V(doctor)}}},
         {{EmployStaff, 1}}},
        {"an upgraded nurse",
         {{GameEvent::StaffUpdate, {V(DepartmentType::CosPlay), V(nurse2)}}},
         {{UpgradeStaff, 1}}},
        {"a promoted patient",
         {{GameEvent::PromotePatient, {V(DepartmentType::Poor), V(1)}}},
         {{PromotePatient, 1}}},
        {"gold earned", {{GameEvent::GoldChanged, {V(25)}}}, {{GoldMoney, 25}}},
        {"gold spent", {{GameEvent::GoldChanged, {V(-25)}}}, {}},
        {"cure pay", {{GameEvent::GetCureReward, {V(40)}}}, {{CureGoldMoney, 40}}},
        {"diamonds spent", {{GameEvent::DiamondChanged, {V(-30)}}}, {{CostDiamond, 30}}},
        {"diamonds gained", {{GameEvent::DiamondChanged, {V(30)}}}, {}},
        {"honour", {{GameEvent::HonorChanged, {V(3)}}}, {}},
        {"a department opened",
         {{GameEvent::UnlockDepartment, {V(DepartmentType::Poor)}}},
         {{UnlockDepart, 1}}},
        {"furniture bought",
         {{GameEvent::DepartmentUpdate, {V(DepartmentType::Poor), V(1), V(1)}}},
         {{BuyFurniture, 1}}},
        {"furniture upgraded",
         {{GameEvent::DepartmentUpdate, {V(DepartmentType::Poor), V(1), V(3)}}},
         {{UpgradeFurniture, 1}}},
        {"a sign-in", {{GameEvent::DailySignIn, {}}}, {{SignIn, 1}}},
        {"a spin", {{GameEvent::SlotOnce, {}}}, {{Slot, 1}}},
        {"a video", {{GameEvent::PlayVideoComplete, {V("")}}}, {{WatchAd, 1}}},
        {"a timed offer taken", {{GameEvent::ProcessGameEvent, {V(2)}}}, {{FinishEvent, 1}}},
        {"the timed treasure",
         {{GameEvent::GetRewardFinish, {V(RewardType::TimeTuresure)}}},
         {{OnlineRewardBox, 1}}},
        {"a reward finish that is no enum", {{GameEvent::GetRewardFinish, {V(0)}}}, {}},
        {"litter cleaned", {{GameEvent::CleanTrash, {V()}}}, {{CleanTrash, 1}}},
        // The missions ask for repairs: a breakdown counts nothing.
        {"a breakdown", {{GameEvent::DepartmentDeviceError, {V(DepartmentType::Poor), V(1)}}}, {}},
        {"a repair",
         {{GameEvent::FinishFixDepartmentDevice, {V(DepartmentType::Poor), V(300), V(1)}}},
         {{FixEquipment, 1}}},
        {"a ward stay", {{GameEvent::WardFinish, {V(0)}}}, {{WardRoomPatient, 1}}},
        {"a recovery", {{GameEvent::RecoveryFinish, {V(0)}}}, {{RecoveryPatient, 1}}},
        {"medicine bought", {{GameEvent::BuyMedicine, {V(0)}}}, {{DrugstorePatient, 1}}},
        {"an award car", {{GameEvent::GetClickCarAward, {}}}, {{ClickCarAward, 1}}},
        {"a ghost", {{GameEvent::RemoveGhost, {V(), V()}}}, {}},
        {"a new patient", {{GameEvent::CreatePatient, {V(DepartmentType::Poor), V(1)}}}, {}},
    };
    for (const Case& c : cases) {
        // Both lists are emptied first because rows are dealt only into an empty list. Without
        // this the counts of earlier cases would carry over, and the expected maps, which hold one
        // case's progress, would no longer match.
        record().dailyMission.clear();
        record().weeklyMission.clear();
        missions().InitUserMissionData();
        for (const Send& send : c.sends)
            QEventSystem::SendEvent(send.event, send.args);
        EXPECT_EQ(Progress(), c.progress) << c.what;
    }
}

TEST_F(MissionProgressTest, ACureCountsForThePatientsClinicToo) {
    testing_support::HospitalWorld world;
    world.FillOnePoorClinic();
    Patient* patient = RoleMgr::GetInstance().CreateOnePatient();
    ASSERT_NE(patient, nullptr);
    // The expected map names the Poor clinic's mission, so the patient's department is settled
    // before the cure is sent. That mission exists here only because the set-up added its row.
    ASSERT_EQ(patient->PatientData()->PatientDepartmentType(), DepartmentType::Poor);
    // Here the event carries the patient, which lets the handler look up the department and count
    // two missions. The first case of the table above sends the same event with an empty value,
    // and only CurePatient moves.
    QEventSystem::SendEvent(GameEvent::CurePatient, {V(patient), V(CureResultType::Success)});
    const std::map<MissionsSubType, int32_t> expected = {{MissionsSubType::CurePatient, 1},
                                                         {MissionsSubType::CurePatientPoor, 1}};
    EXPECT_EQ(Progress(), expected);
}

TEST_F(MissionsTest, AMissionCountsToItsTargetBecomesClaimableAndSortsFirst) {
    // The litter mission needs 5, so four events leave it one short. Their notifications are
    // cleared afterwards, which leaves exactly what the fifth one sends.
    for (int i = 0; i < 4; ++i)
        QEventSystem::SendEvent(GameEvent::CleanTrash, {V()});
    EXPECT_EQ(Item("110").state, MissionState::UnFinished);
    events.clear();
    QEventSystem::SendEvent(GameEvent::CleanTrash, {V()});
    EXPECT_EQ(Item("110").count, 5);
    EXPECT_EQ(Item("110").state, MissionState::Acceptable);
    EXPECT_EQ(Ids(MissionType::Daily).front(), "110") << "a claimable mission is shown first";
    // The first number is for the daily list, the second for the weekly one. "210" has counted the
    // same five events but has not reached its own target, so it is not included.
    EXPECT_EQ(missions().GetAcceptableMissionCount(), (std::array<int32_t, 2>{1, 0}));
    // Each list reports its mission and then its type, 1 for daily and 2 for weekly, and a single
    // red-dot update closes the round. "210" is announced although it only advanced: the state
    // event is sent for progress too, not just for a change of state.
    const std::vector<std::string> sent = {"MissionStateChanged [110]", "MissionExpChanged [1]",
                                           "MissionStateChanged [210]", "MissionExpChanged [2]",
                                           "UpdateRedDotState [Mission]"};
    EXPECT_EQ(events, sent);

    // Income past the target stays counted; later income adds nothing.
    const int32_t target = Item("107").condition;
    QEventSystem::SendEvent(GameEvent::GetCureReward, {V(target + 7)});
    EXPECT_EQ(Item("107").count, target + 7);
    QEventSystem::SendEvent(GameEvent::GetCureReward, {V(5)});
    EXPECT_EQ(Item("107").count, target + 7);
    // The weekly mission is still running, its target being six times the daily one, so it takes
    // both payments: target + 7, then 5 more. The daily one stopped listening after the first.
    EXPECT_EQ(Item("207").count, target + 12);
}

// ---- claiming ---------------------------------------------------------------------------------

TEST_F(MissionsTest, AClaimPaysItsExperienceOnceAndOnlyForAClaimableMission) {
    auto& analytics = engine::Platform::Get().analytics();
    EXPECT_FALSE(missions().AcceptSubMissionRewards("103", false)) << "not reached yet";
    EXPECT_FALSE(missions().AcceptSubMissionRewards("999", false)) << "no such mission";
    EXPECT_FALSE(missions().AcceptSubMissionRewards("", false));
    EXPECT_TRUE(events.empty()) << "a refused claim sends nothing";
    EXPECT_EQ(record().dailyExp, 0);

    // One sign-in is enough for the daily mission, and the events it sends are cleared so that the
    // next list holds the claim's alone.
    QEventSystem::SendEvent(GameEvent::DailySignIn, {});
    ASSERT_EQ(Item("100").state, MissionState::Acceptable);
    events.clear();
    EXPECT_TRUE(missions().AcceptSubMissionRewards("100", false));
    EXPECT_EQ(record().dailyExp, 150);
    EXPECT_EQ(Item("100").state, MissionState::Accepted);
    EXPECT_EQ(Ids(MissionType::Daily).back(), "100") << "a claimed mission is shown last";
    // The third event goes out because the second argument of the claim is false. With true, as in
    // the weekly claim further down, it is missing and the other three keep their order.
    const std::vector<std::string> sent = {"MissionStateChanged [100]", "MissionExpChanged [1]",
                                           "MissionExpChangedUpdateMissionExp [1]",
                                           "UpdateRedDotState [Mission]"};
    EXPECT_EQ(events, sent);
    const engine::AnalyticsRecord* claim = analytics.LastEvent("mission_today");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->properties.Find("taskID")->ToString(), "100");

    // The second tap of the same button, before the page has redrawn.
    events.clear();
    // The first claim moved the state from Acceptable to Accepted, and that alone must stop the
    // second: no experience, no event and no further analytics record.
    EXPECT_FALSE(missions().AcceptSubMissionRewards("100", false));
    EXPECT_EQ(record().dailyExp, 150);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(analytics.EventCount("mission_today"), 1u);

    // The page's animated claim leaves the bar's update to the flight's end.
    QEventSystem::SendEvent(GameEvent::DailySignIn, {});  // the weekly sign-in needs 6
    // Two sign-ins have been sent so far, so the count and the state are written by hand,
    // together, to leave the record as a reached mission would.
    Item("200").count = 6;
    Item("200").state = MissionState::Acceptable;
    events.clear();
    EXPECT_TRUE(missions().AcceptSubMissionRewards("200", true));
    EXPECT_EQ(record().weeklyExp, 150);
    const std::vector<std::string> animated = {"MissionStateChanged [200]", "MissionExpChanged [2]",
                                               "UpdateRedDotState [Mission]"};
    EXPECT_EQ(events, animated);
    EXPECT_EQ(analytics.EventCount("mission_week"), 1u);
}

TEST_F(MissionsTest, ExperienceAddsAboveZeroOnlyAndSaturates) {
    EXPECT_EQ(missions().AddUserMissionExp(MissionType::Daily, 0), 0);
    EXPECT_EQ(missions().AddUserMissionExp(MissionType::Achieve, 10), 0);
    EXPECT_EQ(missions().AddUserMissionExp(MissionType::Daily, 40), 40);
    EXPECT_EQ(missions().GetUserMissionExp(MissionType::Daily), 40);
    EXPECT_EQ(missions().GetUserMissionExp(MissionType::Unkonwn), 0);
    // One below the limit, so adding 100 has to stop at the limit instead of wrapping. The stored
    // value is then the largest an int32 can hold, so it is at or above the weekly limit whatever
    // the table says.
    record().weeklyExp = std::numeric_limits<int32_t>::max() - 1;
    EXPECT_EQ(missions().AddUserMissionExp(MissionType::Weekly, 100), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(missions().GetTotalRewardExpNum(MissionType::Daily), 1500);
    EXPECT_TRUE(missions().IsUserMissionExpUpToLimit(MissionType::Weekly));
}

// ---- the complete-all mission -----------------------------------------------------------------

TEST_F(MissionsTest, TheCompleteAllMissionOpensOnceEveryOtherMissionIsFinished) {
    // The helper writes counts and states directly and sends no event, so "199" is not opened by
    // it. Mission "103" is then put back to 29 of 30, which leaves a single cure between the list
    // and its completion.
    FinishAllButCompleteAll(MissionType::Daily);
    Item("103").count = 29;
    Item("103").state = MissionState::UnFinished;
    EXPECT_FALSE(missions().IsAllMissionsFinished(MissionType::Daily));
    QEventSystem::SendEvent(GameEvent::CurePatient, {V(), V(CureResultType::Success)});
    EXPECT_TRUE(missions().IsAllMissionsFinished(MissionType::Daily));
    EXPECT_EQ(Item("199").state, MissionState::Acceptable);
    EXPECT_EQ(Item("199").count, 0) << "its count never moves";
    EXPECT_TRUE(missions().AcceptSubMissionRewards("199", false));
    EXPECT_EQ(record().dailyExp, 100);
    // Each complete-all mission looks at its own list. The weekly missions were not finished here,
    // so "299" stays closed although the daily one has been claimed.
    EXPECT_EQ(Item("299").state, MissionState::UnFinished);
}

// A mission nothing can advance any more is finished by the check itself: when it was the last one,
// the complete-all mission opens at once, not at the next game event.
TEST_F(MissionsTest, TheCompleteAllMissionIsCheckedAfterAnAutoCompletion) {
    // The row has to be in the table before the next line, whose walk over the list is the first
    // access and deals it.
    AddRow("150", MissionType::Daily, MissionsSubType::UnlockDepart, 1);
    FinishAllButCompleteAll(MissionType::Daily);
    Item("150").count = 0;
    Item("150").state = MissionState::UnFinished;
    // This finishes the mission by its state alone: the count stays 0 against a target of 1. Code
    // that wants to know whether a mission is done should therefore read the state, not compare
    // the count with the target.
    missions().SetSubMisssionAutoComplete(MissionType::Daily, MissionsSubType::UnlockDepart);
    EXPECT_EQ(Item("150").state, MissionState::Acceptable);
    EXPECT_EQ(Item("150").count, 0);
    EXPECT_EQ(Item("199").state, MissionState::Acceptable);
    EXPECT_EQ(Ids(MissionType::Daily).front(), "100") << "the list is sorted again";
}

TEST_F(MissionsTest, QueriesForAnIdThatIsNoMissionAnswerNothing) {
    EXPECT_EQ(missions().GetUserMissionItem("999"), nullptr);
    EXPECT_EQ(missions().GetUserMissionItem(""), nullptr);
    EXPECT_EQ(missions().GetUserMissionItemWithIndex(MissionType::Daily, 13), nullptr);
    // An unknown id gives 0, which is also the index of the first mission. To learn whether an id
    // exists, use GetUserMissionItem, which gives null for it.
    EXPECT_EQ(missions().GetUserMissionItemIndexWithID(MissionType::Daily, "999"), 0);
    EXPECT_EQ(missions().GetMissionType("999"), MissionType::Unkonwn);
    EXPECT_EQ(missions().GetMissionCompleteMount("999"), 0);
    EXPECT_EQ(missions().GetSubMissionIdWithType(MissionType::Daily, MissionsSubType::CatchGhost), "");
    EXPECT_FALSE(missions().IsMissionFinished("999"));
    EXPECT_EQ(missions().GetSubMissionCompleteNum("999"), 0);
    EXPECT_EQ(missions().GetUserMissionItemIndexWithID(MissionType::Weekly, "203"), 3);
    EXPECT_EQ(missions().GetMissionConfigData(203), missions().GetMissionConfigData("203"));
    missions().AddSubMissionCompleteNum(std::string("103"), 0);
    // Amounts of zero or less are ignored, so progress cannot be taken back through this call.
    missions().AddSubMissionCompleteNum(std::string("103"), -4);
    EXPECT_EQ(Item("103").count, 0);
}

}  // namespace

namespace {

// The promote row is added because the table has none of its own. An id without a row ends the
// call with no event; with a row, the subtype decides where the finger points.
TEST_F(MissionsTest, AGoToOfAPromoteMissionPointsAtThePromoteButton) {
    AddRow("150", MissionType::Daily, MissionsSubType::PromotePatient, 3);
    Listen({GameEvent::ShowFingerGuide});
    missions().GotoSubMission("999");
    EXPECT_TRUE(events.empty()) << "no row: nothing";
    missions().GotoSubMission("150");
    EXPECT_EQ(events, (std::vector<std::string>{"ShowFingerGuide [promote]"}));
}

}  // namespace
