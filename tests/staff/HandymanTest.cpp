// Handymen: who is sent to which broken device, the repair's end, the walking speed and stamina.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "StaffFixture.h"
#include "characters/Role_ChatState.h"
#include "engine/nav/NavMeshAgent.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/Cleaner.h"
#include "staff/CleanerAI.h"
#include "staff/CleanerData.h"
#include "staff/CleanerNavMeshAgent.h"
#include "staff/Cleaner_FixState.h"
#include "staff/Cleaner_ThinkState.h"
#include "staff/RestMgr.h"
#include "staff/Staff_RestState.h"

namespace {

// Sets up one open clinic with two devices of three repair points each, and a tool room to fetch
// the wrench from. Each test hires its own crew and breaks devices through the data manager, which
// is what sends the handymen.
class HandymanTest : public StaffTest {
  protected:
    HandymanTest() {
        world.Add(Kind::CleanerTool, DepartmentType::ToolRoom, {-6, 0, 4});
        world.Add(Kind::TempCleanerTool, DepartmentType::ToolRoom, {-6, 0, 4});
        // Places lie 2 apart in x and devices 4 apart in z: device 1, place 0 is at (10, 0, 3),
        // and device 2, place 2 at (14, 0, 7). Device numbers start at 1, places at 0.
        for (int32_t device = 1; device <= 2; ++device)
            for (int32_t place = 0; place < 3; ++place)
                world.Add(Kind::DepartmentDeviceFix, DepartmentType::Poor,
                          {10.0f + 2 * place, 0, -1.0f + 4 * device}, device);
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
        Points();
    }
    // Every call takes the next staff row, so no two handymen of a test share one. Throws rather
    // than asserts because it returns a reference.
    Cleaner& Hire() {
        auto* cleaner = dynamic_cast<Cleaner*>(RoleMgr::GetInstance().CreatStaff(
            DepartmentType::ToolRoom, Row(DepartmentType::ToolRoom, RoleType::Cleaners, ++hired)));
        if (!cleaner) throw std::runtime_error("no handyman");
        return *cleaner;
    }
    int32_t hired = 0;
    static void Break(int32_t device) {
        DepartmentDataMgr::GetInstance().SetDepartmentDeviceError(DepartmentType::Poor, device);
    }
    // Counts the handymen assigned to the device, including those still on their way to it.
    static int32_t Listed(int32_t device) {
        return DepartmentMgr::GetInstance().GetDepartmentErrorCleanerCount(DepartmentType::Poor, device);
    }
    static bool Broken(int32_t device) {
        return DepartmentDataMgr::GetInstance().GetDepartmentDeviceIsError(DepartmentType::Poor, device);
    }
    // Two state machines are asked in turn. The outer fix state already covers the walk for the
    // wrench and to the device, so only the inner Cleaner_FixingState tells that he is at work on
    // it.
    static bool Repairing(Cleaner& c) {
        const auto* fix = c.GetRoleAI()->RootState()->GetState<Cleaner_FixState>();
        return c.CleanerAi()->IsFixState() && fix->RootFixState().IsCurrentState<Cleaner_FixingState>();
    }
    // The device scan order: the first broken device of the clinic and the other.
    static std::pair<int32_t, int32_t> ScanOrder() {
        // The order is read from the manager's own container instead of assuming device 1 comes
        // first. Both devices must be broken at the time of the call, or it throws. A first of 2
        // gives {2, 1}.
        const auto* devices =
            DepartmentDataMgr::GetInstance().GetErrorDepartmentCureDeviceIndexs(DepartmentType::Poor);
        if (!devices || devices->Count() != 2) throw std::runtime_error("two broken devices expected");
        const int32_t first = *devices->begin();
        return {first, first == 1 ? 2 : 1};
    }
};

TEST_F(HandymanTest, ThreeHandymenPerBrokenDeviceRepairItAndTakeTheWrenchBack) {
    std::vector<Cleaner*> crew;
    for (int32_t i = 0; i < 4; ++i)
        crew.push_back(&Hire());
    StepFrames(3);
    Break(1);
    Break(2);
    const auto [first, second] = ScanOrder();
    // The first device in scan order fills its three places before the fourth handyman goes on to
    // the second, hence 3 and 1 and not 2 and 2.
    ASSERT_TRUE(StepUntil([&] { return Listed(first) == 3 && Listed(second) == 1; }, 2))
        << Listed(first) << " and " << Listed(second);
    // Device times 10 plus place makes one number per repair point: device 1, place 2 gives 12 and
    // device 2, place 0 gives 20. Places stay below 10, so two devices cannot give the same
    // number, and four entries mean nobody shares a point.
    std::set<int32_t> places;
    for (Cleaner* c : crew) {
        const CleanerData& data = *c->CleanerData();
        EXPECT_EQ(data.FixErrorDepartmentType(), DepartmentType::Poor);
        places.insert(data.FixCureDeviceIndex() * 10 +
                      DepartmentMgr::GetInstance().GetDepartmentErrorCleanerIndex(DepartmentType::Poor, *c,
                                                                                  data.FixCureDeviceIndex()));
    }
    EXPECT_EQ(places.size(), 4u) << "each listed place uses its own repair point";

    // All four must be repairing in the same frame, so whoever arrives first has to be still at it
    // when the last one gets there.
    ASSERT_TRUE(StepUntil(
        [&] { return std::all_of(crew.begin(), crew.end(), [](Cleaner* c) { return Repairing(*c); }); }, 30))
        << "all four reach their points with the wrench";
    for (Cleaner* c : crew)
        EXPECT_TRUE(c->CleanerData()->IsHaveTool());
    // The repair and the end of the round are awaited separately, because the handymen stay in the
    // fix state after the device works, until the wrench is back.
    ASSERT_TRUE(StepUntil([&] { return !Broken(1) && !Broken(2); }, 60));
    ASSERT_TRUE(StepUntil(
        [&] {
            return std::none_of(crew.begin(), crew.end(),
                                [](Cleaner* c) { return c->CleanerAi()->IsFixState(); });
        },
        30))
        << "the wrench goes back and the round ends";
    // Nothing of the finished round may remain with the handyman or on the device lists, since a
    // stale assignment or place would count against the next breakdown.
    for (Cleaner* c : crew) {
        EXPECT_FALSE(c->CleanerData()->IsHaveTool());
        EXPECT_FALSE(c->CleanerData()->HasAssignment());
    }
    EXPECT_EQ(Listed(1), 0);
    EXPECT_EQ(Listed(2), 0);
}

TEST_F(HandymanTest, AFourthHandymanForAFullDeviceTakesABreakInstead) {
    std::vector<Cleaner*> crew;
    for (int32_t i = 0; i < 4; ++i)
        crew.push_back(&Hire());
    StepFrames(3);
    Break(1);
    StepFrames(3);
    // Checked from both sides: the device lists three, and exactly three handymen are in the fix
    // state, so the fourth was not sent off without a place.
    EXPECT_EQ(Listed(1), 3);
    const int32_t sent = static_cast<int32_t>(
        std::count_if(crew.begin(), crew.end(), [](Cleaner* c) { return c->CleanerAi()->IsFixState(); }));
    EXPECT_EQ(sent, 3);
}

TEST_F(HandymanTest, AHandymanMovedToAnotherDeviceIsListedOnlyThere) {
    Cleaner& h = Hire();
    StepFrames(3);
    Break(1);
    Break(2);
    StepFrames(3);
    const auto [first, second] = ScanOrder();
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    // Sent earlier to the later device; a new selection finds room on the first one.
    departments.RemoveDepartmentErrorCleaner(DepartmentType::Poor, h, first);
    departments.AddDepartmentErrorCleaner(DepartmentType::Poor, h, second);
    h.GetRoleAI()->RootState()->GetState<Cleaner_FixState>()->SelectErrorDepartment();
    EXPECT_EQ(h.CleanerData()->FixCureDeviceIndex(), first);
    // Place 0 is the first one on the list, and -1 means he is not on it.
    EXPECT_EQ(departments.GetDepartmentErrorCleanerIndex(DepartmentType::Poor, h, first), 0);
    EXPECT_EQ(departments.GetDepartmentErrorCleanerIndex(DepartmentType::Poor, h, second), -1)
        << "no place kept on the old device";
}

// A wrench he cannot get to (the tool point moved to the island off the lobby): the repair is given
// up and his place at the device freed each time his walk ends short, rather than held for good.
TEST_F(HandymanTest, AToolWalkThatEndsShortGivesTheRepairUp) {
    Cleaner& h = Hire();
    StepFrames(3);
    GameSceneEventTarget& points = *GameSceneEventTarget::GetInstance();
    // Each wrench point is moved, so no reachable one is left to choose instead.
    for (const auto& tool : *points.GetSceneEventPos(Kind::CleanerTool)) {
        tool->transform().SetPosition({42, 0, 2});
        tool->Awake();  // the point reads its place anew
    }
    // Recording starts before the breakdown, so the list holds the state changes that follow from
    // it.
    std::vector<std::string> changes;
    h.GetRoleAI()->RootState()->SetChangeStateAction(
        [&](const std::string& name) { changes.push_back(name); });
    Break(1);
    ASSERT_TRUE(StepUntil([&] { return Listed(1) == 1; }, 2));
    EXPECT_TRUE(StepUntil([&] { return Listed(1) == 0; }, 30)) << "he holds his place at the device";
    // The callback refers to a local vector, so it is removed before that vector goes out of
    // scope; a later state change would otherwise write to a dead object.
    h.GetRoleAI()->RootState()->SetChangeStateAction({});
    // The freed place alone could also come from a finished repair. Passing through the think
    // state shows that he dropped it.
    EXPECT_NE(std::find(changes.begin(), changes.end(), StateBase::ClassName<Cleaner_ThinkState>()),
              changes.end())
        << "the repair was never given up";
    EXPECT_FALSE(h.CleanerData()->IsHaveTool());
}

TEST_F(HandymanTest, WalkingSpeedFollowsTheToolRoomBonusAndStaminaHasNoFloor) {
    struct Case {
        float bonus;
        float speed;
        float acceleration;
    };
    // The bonus is a percentage on a base of 2 and 20: 50 gives 2 * 1.5 = 3 and 20 * 1.5 = 30.
    // With 200 the sums would be 6 and 60, but they are capped at 5 and 50.
    for (const Case c : {Case{0, 2, 20}, Case{50, 3, 30}, Case{200, 5, 50}}) {
        const auto s = CleanerNavMeshAgent::DefaultSpeeds(c.bonus);
        EXPECT_FLOAT_EQ(s.speed, c.speed) << c.bonus;
        EXPECT_FLOAT_EQ(s.acceleration, c.acceleration) << c.bonus;
    }
    Cleaner& h = Hire();
    StepFrames(3);
    CleanerNavMeshAgent& walk = *h.CleanerNavMeshAgent();
    // The raised speed is switched on before the bonus arrives, so the update has to rebuild it on
    // the new base instead of dropping back to the plain one.
    walk.CatchGhostSpeed();
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::ToolRoom, PowerUpType::AddCleanerMoveSpeed,
                                                   200);
    QEventSystem::SendEvent(GameEvent::UpdateDepartmentPowerUp,
                            {engine::Value(DepartmentType::ToolRoom),
                             engine::Value(PowerUpType::AddCleanerMoveSpeed), engine::Value(200.0f)});
    EXPECT_TRUE(walk.IsCatchGhostSpeed()) << "the raised speed stays, on the new base";
    // The raise is a factor of 1.3 applied after the cap: 5 * 1.3 = 6.5, and 50 * 1.3 = 65 for the
    // acceleration.
    EXPECT_FLOAT_EQ(walk.NavMeshAgent()->speed(), 6.5f);
    EXPECT_FLOAT_EQ(walk.NavMeshAgent()->acceleration(), 65.0f);

    // 10 - 50 is stored as -40 without clamping. The call returns false because he is not sent to
    // rest: this test opens no lounge, however low his stamina is.
    h.CleanerData()->Physical(10);
    EXPECT_FALSE(h.CleanerAi()->SubtractPhysical(50));
    EXPECT_EQ(h.CleanerData()->Physical(), -40);
}

TEST_F(HandymanTest, ARepairTapWhileWalkingGivesOneBurstOfTheRaisedSpeed) {
    Cleaner& h = Hire();
    StepFrames(3);
    Break(1);
    ASSERT_TRUE(StepUntil([&] { return h.CleanerAi()->IsFixState(); }, 1));
    // Lets the walk begin, since the tap is expected to act on a handyman who is moving.
    StepFrames(2);
    CleanerNavMeshAgent& walk = *h.CleanerNavMeshAgent();
    QEventSystem::SendEvent(GameEvent::ClickRepairBtn, {});
    ASSERT_TRUE(walk.IsCatchGhostSpeed()) << "a tap while walking raises the speed";
    // No bonus is set here, so the raised speed is 2 * 1.3 = 2.6.
    EXPECT_FLOAT_EQ(walk.NavMeshAgent()->speed(), 2.6f);
    StepSeconds(1);
    QEventSystem::SendEvent(GameEvent::ClickRepairBtn, {});
    // Now 2.1 s after the first tap but only 1.1 s after the second, so the burst is timed from
    // the first tap and the second one does not extend it.
    StepSeconds(1.1);
    EXPECT_FALSE(walk.IsCatchGhostSpeed()) << "the second tap added no second burst";
    EXPECT_FLOAT_EQ(walk.NavMeshAgent()->speed(), 2.0f);
}

}  // namespace

namespace {

// A breakdown pulls a resting handyman out of the lounge: his point goes back, the cut-short rest
// still ends refreshed, and he repairs the device.
TEST_F(HandymanTest, ABreakdownEndsTheHandymansRestAndHeRepairs) {
    OpenLounge();
    Cleaner& handyman = Hire();
    StepFrames(3);
    QEventSystem::RegisterEvent(GameEvent::RoleRestFinish, &StaffTest::Record);
    // A low value, so that the 100 or more found later can only come from the rest.
    Data(handyman).Physical(3);
    Change<Staff_RestState>(handyman);
    ASSERT_TRUE(StepUntil([&] { return handyman.CleanerAi()->IsRestState(); }, 1)) << Current(handyman);
    ASSERT_TRUE(StepUntil([&] { return RestMgr::GetInstance().GetUseingCount() == 1; }, 1));
    // Leaves him well inside the rest, with his lounge point taken, when the device breaks.
    StepSeconds(4);
    ASSERT_TRUE(handyman.CleanerAi()->IsRestState()) << "still resting when the device breaks";
    // From here on the list covers just the interrupted rest, so one entry means its end was
    // announced once and not again by the change to the repair.
    events().clear();

    Break(1);
    ASSERT_TRUE(StepUntil([&] { return handyman.CleanerAi()->IsFixState(); }, 2)) << Current(handyman);
    StepFrames(2);
    EXPECT_EQ(RestMgr::GetInstance().GetUseingCount(), 0) << "the lounge point is free again";
    EXPECT_EQ(events().size(), 1u) << "the rest ends once";
    EXPECT_GE(Data(handyman).Physical(), 100) << "refreshed";
    EXPECT_TRUE(StepUntil([&] { return !Broken(1); }, 60)) << "repaired";
}

}  // namespace

namespace {

// Handymen recycled on their way to a broken device give up their places on its list, so the
// next handyman hired takes one and repairs it.
TEST_F(HandymanTest, RecycledHandymenLeaveTheDevicesListAndTheNextOneRepairsIt) {
    std::vector<Cleaner*> crew;
    for (int32_t i = 0; i < 3; ++i)
        crew.push_back(&Hire());
    StepFrames(3);
    Break(1);
    ASSERT_TRUE(StepUntil([&] { return Listed(1) == 3; }, 2));
    // The crew is recycled on the way, before anyone has repaired the device. The pointers are not
    // used after this.
    for (Cleaner* c : crew)
        c->Recycle();
    StepFrames(1);
    EXPECT_EQ(Listed(1), 0) << "nobody gone holds a place";
    // Had one of them finished the repair, the list would be empty for that reason and the next
    // handyman would have nothing to do.
    ASSERT_TRUE(Broken(1));
    // No new breakdown is reported after he is hired, so he has to find the standing one by
    // himself.
    Cleaner& next = Hire();
    ASSERT_TRUE(StepUntil([&] { return Listed(1) == 1 && next.CleanerAi()->IsFixState(); }, 3))
        << Current(next);
    EXPECT_TRUE(StepUntil([&] { return !Broken(1); }, 60)) << "repaired";
}

}  // namespace
