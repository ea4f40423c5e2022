// Lines at desks and other points: places in order of joining, standing places behind the idle
// wait point, waiting seats from place 4, places told again after someone leaves.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentWaitCtrl.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Kind = SceneEventType;

// Checks how the scene's event target keeps lines of characters at a desk and at a vending
// machine. Waiters join through the target, which answers with a position; the desk's wait
// controller hands out the seats, and whether a treatment device is free shifts the standing
// places. When the target tells a character its place, the call reaches WaiterAI, which writes it
// into its Waiter's list for the tests to compare. Places count from 0, the head of the line.
class Waiter;

// The brain of a waiter: the character passes the places it is told on to it.
class WaiterAI : public RoleAI {
  public:
    void CallQueueIndex(RoleEventBehaviour* point, int32_t index) override;
    Waiter* waiter = nullptr;
};

// A character that records the places it is told.
class Waiter : public RoleBase {
  public:
    explicit Waiter(int32_t roleId) { ID = roleId; }
    static Waiter& Create(int32_t roleId) {
        GameObject& go = GameObject::Create("Role");
        Waiter& waiter = go.AddComponent<Waiter>(roleId);
        WaiterAI& ai = go.AddComponent<WaiterAI>();
        ai.waiter = &waiter;
        // The two components point at each other: roleAi lets the character reach its brain, and
        // ai.waiter lets the brain record. Without either link a told place would be lost or would
        // go through a null pointer.
        waiter.roleAi = engine::Ref<RoleAI>(&ai);
        return waiter;
    }
    std::vector<std::pair<RoleEventBehaviour*, int32_t>> told;
};

// Defined only here because it uses the told list, and Waiter is just a declared name where
// WaiterAI is written.
void WaiterAI::CallQueueIndex(RoleEventBehaviour* point, int32_t index) {
    waiter->told.emplace_back(point, index);
}

// The Poor clinic's desk at the origin facing +z, its idle wait point two units behind, two
// waiting seats off to the side, and a vending machine.
class PointQueueTest : public testing_support::EngineTest {
  protected:
    PointQueueTest() {
        GameObject& root = GameObject::Create("scene1");
        // The root is switched on again only once all five points have their kind, department and
        // index and the target is attached; the desk's line is looked up after that.
        root.SetActive(false);
        desk = &Point(Kind::talk, {0, 0, 0}, root);
        idle = &Point(Kind::wait, {0, 0, -2}, desk->gameObject());
        seat1 = &Point(Kind::sitWait, {5, 0, 0}, desk->gameObject());
        seat2 = &Point(Kind::sitWait, {6, 0, 0}, desk->gameObject());
        machine = &Point(Kind::buyCoke, {10, 0, 0}, root);
        target = &root.AddComponent<GameSceneEventTarget>();
        root.SetActive(true);
        line = target->GetDepartmentWaitCtrl(*desk);
    }

    RoleEventBehaviour& Point(Kind kind, Vector3 at, GameObject& parent) {
        GameObject& go = GameObject::Create(std::string(engine::ToString(kind)), &parent.transform());
        go.transform().SetPosition(at);
        auto& p = go.AddComponent<RoleEventBehaviour>();
        p.sceneEventType = kind;
        p.departmentType = DepartmentType::Poor;
        p.index = 1;
        return p;
    }
    // Gives each waiter a fresh ID and returns them in joining order, so on an empty line roles[i]
    // starts at place i.
    std::vector<Waiter*> Join(int n, RoleEventBehaviour& at) {
        std::vector<Waiter*> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(&Waiter::Create(nextId++));
            target->QueueAddRole(at, *out.back());
        }
        return out;
    }
    // The clinic owns device 1; busy: a patient is using it.
    void DevicesBusy(bool busy) {
        CureDeviceQueueCtrl& devices = CureDeviceQueueCtrl::GetInstance();
        auto& owned =
            DepartmentDataMgr::GetInstance().GetDepartmentData(DepartmentType::Poor).UnlockCureDeviceIndex;
        // Only the first call in a test gives the clinic its device; later calls just change who
        // uses it. A test that never calls this runs with no device filed here.
        if (!owned) {
            owned.emplace();
            owned->Add(1);
            devices.UpdateCanUseCureDevice(DepartmentType::Poor);
        }
        if (busy)
            devices.UseCureDevice(DepartmentType::Poor, 1, patientOnDevice);
        else if (!devices.IsCanUseCureDevice(DepartmentType::Poor, 1))
            devices.RecycleCureDevice(DepartmentType::Poor, 1, patientOnDevice);
    }
    // The idle point is at z = -2 and the line grows towards negative z, so BehindIdle(3) is (0,
    // 0, -5).
    Vector3 BehindIdle(float units) const { return Vector3{0, 0, -2 - units}; }
    // Places at the desk in the order of the given list, with -1 for a character that is not in
    // the line.
    std::vector<int32_t> Places(const std::vector<Waiter*>& roles) {
        std::vector<int32_t> out;
        for (Waiter* r : roles)
            out.push_back(target->GetRoleIndex(*desk, *r));
        return out;
    }

    RoleEventBehaviour *desk, *idle, *seat1, *seat2, *machine;
    GameSceneEventTarget* target;
    DepartmentWaitCtrl* line;
    // Occupies the device without ever joining a line, so it takes no place from the waiters.
    RoleBase& patientOnDevice = GameObject::Create("OnDevice").AddComponent<RoleBase>();
    int32_t nextId = 1;
};

// Compares x and z only; the height is not checked.
void ExpectAt(const Vector3& got, const Vector3& want, int place) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << "place " << place;
    EXPECT_NEAR(got.z, want.z, 1e-4) << "place " << place;
}

TEST_F(PointQueueTest, StandingPlacesThenSeatsThenStandingBehindTheSeats) {
    DevicesBusy(true);
    std::vector<Waiter*> roles = Join(7, *desk);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->IdleWaitEventBehaviour.Get(), idle);
    // Indexed by place: the desk, three standing places, the two seats, then standing again. Place
    // 6 has two seated ahead of it, so it stands 6 - 2 = 4 units behind the idle point.
    const std::vector<Vector3> busy{desk->Pos(),  BehindIdle(1), BehindIdle(2), BehindIdle(3),
                                    seat1->Pos(), seat2->Pos(),  BehindIdle(4)};
    for (int p = 0; p < 7; ++p)
        ExpectAt(target->GetQueuePos(*desk, *roles[static_cast<size_t>(p)]), busy[static_cast<size_t>(p)], p);
    // SeatNum counts the seats still free, not the seats that exist.
    EXPECT_EQ(line->SeatNum(), 0);

    // A free working device closes the standing line up onto the idle point.
    DevicesBusy(false);
    // Each standing place moves up one unit: place 1 goes from 1 to 0 behind the idle point, and
    // place 6 from 4 to 3.
    ExpectAt(target->GetQueuePos(*desk, *roles[1]), BehindIdle(0), 1);
    ExpectAt(target->GetQueuePos(*desk, *roles[6]), BehindIdle(3), 6);

    EXPECT_EQ(target->GetWaitEvent(*desk, *roles[2]), idle);
    EXPECT_EQ(target->GetWaitEvent(*desk, *roles[5]), seat2);
    EXPECT_EQ(target->GetWaitEvent(*desk, *roles[6]), idle) << "no seat left: waits at the idle point";
    EXPECT_FALSE(target->GreaterMaxIdleQueueLenght(DepartmentType::Poor, *roles[3]));
    EXPECT_FALSE(target->GreaterMaxIdleQueueLenght(DepartmentType::Poor, *roles[5])) << "seated";
    EXPECT_TRUE(target->GreaterMaxIdleQueueLenght(DepartmentType::Poor, *roles[6]))
        << "place 6 less 2 seats stands beyond the three standing places";
    EXPECT_FALSE(target->GreaterMaxIdleQueueLenght(DepartmentType::Frog, *roles[6])) << "no desk";
}

TEST_F(PointQueueTest, MovingUpToPlaceThreeGivesTheSeatToTheNextWhoAsks) {
    DevicesBusy(true);
    std::vector<Waiter*> roles = Join(7, *desk);
    // Everyone moves up one: roles[4] goes from place 4 to 3, roles[5] to 4 and roles[6] to 5.
    target->QueueRemoveRole(desk, *roles[0]);
    // roles[4] now stands third, still holding seat 1 until it asks where to stand.
    EXPECT_EQ(line->GetSitWaitEvent(*roles[4]), seat1);
    // Asking for the position is what releases the seat, so this must come before roles[6] asks
    // below. Seats are not tied to places: roles[5] keeps seat 2 although it is now at place 4.
    ExpectAt(target->GetQueuePos(*desk, *roles[4]), BehindIdle(3), 3);
    EXPECT_EQ(line->GetSitWaitEvent(*roles[4]), nullptr);
    EXPECT_EQ(line->SeatNum(), 1);
    // roles[6], now at place 5 and standing, takes the freed seat when it asks.
    ExpectAt(target->GetQueuePos(*desk, *roles[6]), seat1->Pos(), 5);
    EXPECT_EQ(line->SeatNum(), 0);
}

TEST_F(PointQueueTest, PlacesStayInOrderOfJoining) {
    std::vector<Waiter*> roles = Join(5, *desk);
    const Vector3 first = target->QueueAddRole(*desk, *roles[2]);
    EXPECT_EQ(target->QueueAddRole(*desk, *roles[2]), first) << "joining twice keeps one entry";
    EXPECT_EQ(target->QueueLength(*desk), 5);
    EXPECT_EQ(Places(roles), (std::vector<int32_t>{0, 1, 2, 3, 4}));

    // The one ahead wandered far from its place: the one behind passes it and is called forward.
    roles[3]->transform().SetPosition({30, 0, 30});
    target->WaitCheckFront(*desk, *roles[4]);
    EXPECT_EQ(Places(roles), (std::vector<int32_t>{0, 1, 2, 4, 3}));
    // The one that passes is told 0 although it now holds place 3, while the one it passed is told
    // its real new place, 4.
    EXPECT_EQ(roles[4]->told, (std::vector{std::make_pair(desk, 0)}));
    EXPECT_EQ(roles[3]->told, (std::vector{std::make_pair(desk, 4)}));
    // Close to its place, nobody is disturbed.
    roles[2]->transform().SetPosition(target->GetQueuePos(*desk, *roles[2]));
    target->WaitCheckFront(*desk, *roles[4]);
    EXPECT_TRUE(roles[2]->told.empty());
}

TEST_F(PointQueueTest, LeavingRetellsThePlacesOnePerFrameFromTheHead) {
    std::vector<Waiter*> roles = Join(4, *desk);
    // The ID 99 lies outside the 1 to 4 that Join has given out.
    Waiter& stranger = Waiter::Create(99);
    target->QueueRemoveRole(desk, stranger);
    StepFrames(3);
    for (Waiter* r : roles)
        EXPECT_TRUE(r->told.empty()) << "someone who was not queued leaving tells nobody anything";

    target->QueueRemoveRole(desk, *roles[1]);
    // The places change at once; only the telling is spread over the following frames.
    EXPECT_EQ(Places(roles), (std::vector<int32_t>{0, -1, 1, 2}));
    StepFrames(1);
    // The head is told as well, though its place has not changed.
    EXPECT_EQ(roles[0]->told.size(), 1u);
    EXPECT_TRUE(roles[2]->told.empty()) << "one character per frame";
    // Two characters are still to be told, so four frames leave room to spare and would also show
    // a second telling.
    StepFrames(4);
    EXPECT_EQ(roles[2]->told, (std::vector{std::make_pair(desk, 1)}));
    EXPECT_EQ(roles[3]->told, (std::vector{std::make_pair(desk, 2)}));
    EXPECT_TRUE(roles[1]->told.empty());
}

TEST_F(PointQueueTest, ALeaverGivesUpItsSeatAndRejoinsAtTheBack) {
    DevicesBusy(true);
    std::vector<Waiter*> roles = Join(6, *desk);
    ASSERT_EQ(line->GetSitWaitEvent(*roles[4]), seat1);
    target->QueueRemoveRole(*roles[4]);
    EXPECT_FALSE(target->IsHaveQueue(*desk, *roles[4]));
    EXPECT_EQ(line->GetSitWaitEvent(*roles[4]), nullptr) << "a seat nobody sits on is not kept";
    // Only seat 1 came free: roles[5] moved up to place 4 but stays on seat 2. That is why the
    // leaver, rejoining at place 5, gets seat 1 again.
    EXPECT_EQ(line->SeatNum(), 1);
    target->QueueAddRole(*desk, *roles[4]);
    EXPECT_EQ(target->GetRoleIndex(*desk, *roles[4]), 5) << "back of the line";
    EXPECT_EQ(line->GetSitWaitEvent(*roles[4]), seat1);
}

TEST_F(PointQueueTest, DepartmentLookupsAndPlainPointLines) {
    std::vector<Waiter*> roles = Join(3, *desk);
    const auto Poor = DepartmentType::Poor;
    // The desk has index 1, so both 2 and -1 miss it and fall back to the department's first desk.
    EXPECT_EQ(target->QueueLength(Poor, 2), 3) << "no desk of index 2: the first desk's line";
    EXPECT_EQ(target->QueueLength(Poor, -1), 3);
    EXPECT_EQ(target->QueueLength(DepartmentType::Frog, 1), 0);
    EXPECT_EQ(target->WaitQueueLength(Poor), 3);
    EXPECT_EQ(target->GetRoleByIndex(Poor, 2), roles[2]);
    EXPECT_EQ(target->GetRoleByIndex(Poor, 3), nullptr);
    EXPECT_EQ(target->GetCureEventRole(Poor, 1), roles[0]);
    EXPECT_TRUE(target->IsQueueFirst(*desk, *roles[0]));
    EXPECT_FALSE(target->IsQueueFirst(*desk, *roles[1]));
    // Asking for the treated character of a department without a desk logs an error naming it and
    // answers null, whereas the length query above just gives 0.
    ExpectError("Frog");
    EXPECT_EQ(target->GetCureEventRole(DepartmentType::Frog, 1), nullptr);

    // A vending machine's line stands straight behind it, one unit a place.
    std::vector<Waiter*> drinkers = Join(2, *machine);
    // A character can stand in two lines at once: roles[0] is still first at the desk while it
    // takes place 2 here.
    target->QueueAddRole(*machine, *roles[0]);
    // The drinker is already queued, so this returns its position without adding an entry, and the
    // count below is 3, not 4.
    ExpectAt(target->QueueAddRole(*machine, *drinkers[1]), Vector3{10, 0, -1}, 1);
    EXPECT_EQ(target->CokeQueueCount(machine), 3);
    EXPECT_TRUE(target->IsQueueFirst(*machine, *drinkers[0]));
    // Takes the character out of both lines, so each one drops from 3 to 2.
    target->ALLQueueRemoveRole(*roles[0]);
    EXPECT_EQ(target->CokeQueueCount(machine), 2);
    EXPECT_EQ(target->WaitQueueLength(Poor), 2);
}

}  // namespace
