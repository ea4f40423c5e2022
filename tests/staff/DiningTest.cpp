// The restaurant's bookkeeping: stations by post, orders matched in the guest table's order, a
// meal from seat to table dish, and the cooks' and waiters' pace under bonuses.
#include <gtest/gtest.h>

#include <vector>

#include "characters/FacilityStateFixture.h"
#include "characters/RoleMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/nav/NavMeshAgent.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/PowerUpMgr.h"
#include "staff/Cook.h"
#include "staff/CookAI.h"
#include "staff/Cook_CookingState.h"
#include "staff/Cook_WorkingState.h"
#include "staff/DiningMgr.h"
#include "staff/RestMgr.h"
#include "staff/Waiter.h"
#include "staff/WaiterAI.h"
#include "staff/WaiterCookAnimator.h"
#include "staff/Waiter_GetFoodState.h"
#include "staff/Waiter_WorkingState.h"
#include "support/HospitalWorld.h"

namespace {

using Kind = SceneEventType;

// The fixture keeps no data of its own. Orders and points live in the DiningMgr singleton, so
// every helper reads the manager's current state at the moment of the call.
class DiningTest : public FacilityStateTest {
  protected:
    static DiningMgr& Dining() { return DiningMgr::GetInstance(); }
    // Eating is a state machine nested inside Role_EatState. A guest can therefore be in
    // Role_EatState for the whole meal while this inner machine moves on, for example to
    // Role_Eat_EatingState.
    static FSMState& Inner(RoleBase& role) { return State<Role_EatState>(role).RootEatState(); }
    // Throws for a guest without an order, so a wrong assumption ends the test with a message
    // instead of a null dereference. The reference points at the manager's own entry, so read it
    // afresh after a call that may change the table.
    static const DiningMgr::RoleEatFootInfo& Order(RoleBase& guest) {
        const DiningMgr::RoleEatFootInfo* info = Dining().GetRoleEatFootInfo(&guest);
        if (!info) throw std::runtime_error("no order");
        return *info;
    }
    template <class T>
    static T* Hire(RoleType kind) {
        // The last argument is the post number; the test with two cooks passes 1 and 2 there. A
        // row of 0 or less, or a staff member of another class than T, gives nullptr, so callers
        // must assert the result before using it.
        const int32_t row = StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Dining, kind, 1, 1);
        return row > 0 ? dynamic_cast<T*>(RoleMgr::GetInstance().CreatStaff(DepartmentType::Dining, row))
                       : nullptr;
    }
    // One point of each kind: a stove, a shelf, a counter, a waiter's post and a single seat. With
    // one seat, a second guest can be served only after the first has given the seat up.
    void Stations() {
        Points({{Kind::Cooking, {-4, 0, 3}},
                {Kind::CookSetFood, {-2, 0, 3}},
                {Kind::GetFood, {0, 0, 3}},
                {Kind::WaiterIdle, {2, 0, 3}},
                {Kind::EatFood, {4, 0, 0}}});
    }
    // Goes through the order, so it throws once the guest has none. Take the seat before recycling
    // the guest if it is needed afterwards.
    static RoleEventBehaviour* Seat(RoleBase& guest) { return Order(guest).EatRoleEventBehaviour.Get(); }
    // A child of the point with a serving spot ("Set") or a table ("Food").
    static engine::GameObject& Child(RoleEventBehaviour& point, const char* name, bool withSpot) {
        // The new object hangs under the point, and its name matters: the served dish ends up
        // under the child called "Food", and the waiter is sent to the point on the child called
        // "Set".
        engine::GameObject& go = engine::GameObject::Create(name, &point.transform());
        if (withSpot) go.AddComponent<RoleEventBehaviour>().sceneEventType = Kind::EatFood;
        return go;
    }
};

TEST_F(DiningTest, StationsArePickedByPostNumberAfterSortingByIndex) {
    Points({{Kind::WaiterIdle, {0, 0, 4}},
            {Kind::Cooking, {2, 0, 4}},
            {Kind::Cooking, {4, 0, 4}},
            {Kind::GetFood, {6, 0, 4}},
            {Kind::EatFood, {8, 0, 4}}});
    DiningMgr& d = Dining();
    // Filed in reverse index order: the sort puts the lower index first.
    std::swap(d.CookingEventBehaviours[0], d.CookingEventBehaviours[1]);
    d.EventBehaviourSort();
    // Built after the sort, so the expected pointers come from the sorted lists. Posts count from
    // one: post 1 is element 0 and post 2 is element 1, while 0 and 3 fall outside the two stoves
    // and give null. EatFood gives null although a seat is registered, because seats are not
    // looked up by post; for CookSetFood no point is registered here.
    struct Case {
        Kind type;
        int32_t post;
        RoleEventBehaviour* expected;
    } cases[] = {
        {Kind::Cooking, 1, d.CookingEventBehaviours[0].Get()},
        {Kind::Cooking, 2, d.CookingEventBehaviours[1].Get()},
        {Kind::Cooking, 3, nullptr},
        {Kind::Cooking, 0, nullptr},
        {Kind::WaiterIdle, 1, d.WaiterIdleEventBehaviours[0].Get()},
        {Kind::GetFood, 1, d.GetFoodEventBehaviours[0].Get()},
        {Kind::CookSetFood, 1, nullptr},
        {Kind::EatFood, 1, nullptr},
    };
    // The table above takes its expected values from the same lists, so it would hold in either
    // order. This line is the one that proves the sort.
    EXPECT_LT(d.CookingEventBehaviours[0]->Index(), d.CookingEventBehaviours[1]->Index());
    for (const Case& c : cases)
        EXPECT_EQ(d.GetEventBehaviours(c.type, c.post), c.expected)
            << static_cast<int>(c.type) << " post " << c.post;
}

// A new order after a departure takes the departed guest's place in the table; cooks and waiters
// take the first free order in that order, never one already bound.
TEST_F(DiningTest, OrdersAreServedInTableOrderWithTheLatestFreedPlaceReused) {
    // Four seats for three guests leave one seat unused, which is needed to tell a fresh seat from
    // a freed one. Two shelves make it visible which shelf number is stored in an order.
    Points({{Kind::EatFood, {4, 0, 0}},
            {Kind::EatFood, {4, 0, 2}},
            {Kind::EatFood, {4, 0, 4}},
            {Kind::EatFood, {4, 0, 6}},
            {Kind::CookSetFood, {0, 0, 6}},
            {Kind::CookSetFood, {0, 0, 8}}});
    RoleBase& cook1 = Character(1, {-2, 0, 0});
    RoleBase& cook2 = Character(2, {-2, 0, 2});
    RoleBase& a = Character(11, {0, 0, 0});
    RoleBase& b = Character(12, {0, 0, 1});
    RoleBase& c = Character(13, {0, 0, 2});
    RoleBase& late = Character(14, {0, 0, 3});
    DiningMgr& d = Dining();
    for (RoleBase* guest : {&a, &b, &c})
        ASSERT_NE(d.GetEatFootEvent(guest), nullptr);
    // A second request returns the seat already held instead of claiming another.
    EXPECT_EQ(d.GetEatFootEvent(&b), Seat(b)) << "a guest keeps its seat";
    // Read before the recycle, since the order that leads to the seat goes with the guest.
    RoleEventBehaviour* freed = Seat(b);
    d.RecycleEatFootEvent(&b);
    EXPECT_EQ(d.canEatEventBehaviours.back().Get(), freed) << "a freed seat waits at the end";
    // At this point the free list holds the unused fourth seat and then the freed one. Seats are
    // taken from the front, so the late guest gets the fourth seat even though its order takes
    // over b's place in the table.
    EXPECT_NE(d.GetEatFootEvent(&late), freed) << "the never used seat comes first";
    EXPECT_TRUE(d.IsHaveRoleEat());

    // Three guests hold orders, but claiming a seat is not enough: an order counts as waiting for
    // a cook once its guest has sat down.
    EXPECT_FALSE(d.IsWaitCooking()) << "nobody sits yet";
    // The guests sit in the order c, late, a, while the table holds a, late, c. The two orders
    // differ so that the checks below show that table order decides, not who sat first.
    for (RoleBase* guest : {&c, &late, &a})
        ASSERT_TRUE(d.RoleSitWait(guest));
    d.StartCooking(&cook1);
    d.StartCooking(&cook2);
    EXPECT_EQ(Order(a).cook.Get(), &cook1);
    EXPECT_EQ(Order(late).cook.Get(), &cook2) << "the late guest took the departed one's place";
    EXPECT_EQ(Order(c).cook.Get(), nullptr);
    // Two of the three orders are bound to cooks, and c's unbound order keeps this true.
    EXPECT_TRUE(d.IsWaitCooking());

    engine::Transform* shelf = &d.SetFoodEventBehaviours[1]->transform();
    // The order is found through the cook, not passed in: cook 2 is bound to the late guest, so
    // that order gets the dish and the cook is released from it.
    d.CookingFinish(&cook2, shelf);
    EXPECT_EQ(Order(late).EatFootState, DiningMgr::EatFootState::WaitGetFoot);
    EXPECT_EQ(Order(late).cook.Get(), nullptr);
    // Shelf numbers count from one, so the shelf at element 1 is stored as 2.
    EXPECT_EQ(Order(late).FoodIndex, 2);
    ASSERT_NE(Order(late).Food.Get(), nullptr);
    EXPECT_EQ(Order(late).Food->transform().parent(), shelf);
    // Cook 2 was released by the first call, so a repeated finish finds nothing to complete. The
    // order of a, still bound to cook 1, must stay as it was.
    d.CookingFinish(&cook2, shelf);
    EXPECT_EQ(Order(a).EatFootState, DiningMgr::EatFootState::WaitCooking) << "cook 2 has no other order";

    // The guest of a shelved dish leaves: its seat is free and the dish goes back to its pool.
    engine::GameObject* dish = Order(late).Food.Get();
    d.RecycleEatFootEvent(&late);
    EXPECT_FALSE(dish->activeSelf());
    // The late guest's dish was the only one shelved, so nothing is left for a waiter to fetch.
    EXPECT_FALSE(d.IsWaitGetFood());
    // Cook 1 is bound to a's order as its cook, not as its waiter, so it has no counter to go to.
    EXPECT_EQ(d.WaiterGetFootEventBehaviour(&cook1), nullptr);

    // Sitting down again is accepted as long as the guest has an order. Guest b lost its order
    // with the recycle, so it is refused, and the refusal is logged as the error expected below.
    ASSERT_TRUE(d.RoleSitWait(&a));
    EXPECT_FALSE(d.RoleSitWait(&b)) << "no order";
    ExpectError("roleEatFootStateList 没有这个顾客");
}

TEST_F(DiningTest, AMealGoesFromSeatToStoveShelfCounterAndTable) {
    // There is no stove or waiter's post, because the cook and waiter here are plain characters
    // and the test makes their calls to the manager itself. Only the guest runs its real states.
    Points({{Kind::EatFood, {4, 0, 0}}, {Kind::CookSetFood, {0, 0, 6}}, {Kind::GetFood, {2, 0, 6}}});
    RoleBase& guest = Character(11, {0, 0, 0});
    RoleBase& cook = Character(1, {-2, 0, 0});
    RoleBase& waiter = Character(3, {-2, 0, 2});
    DiningMgr& d = Dining();
    RoleEventBehaviour& seat = *d.eatFoodEventBehaviours[0];
    RoleEventBehaviour& spot = *Child(seat, "Set", true).GetComponent<RoleEventBehaviour>();
    engine::GameObject& table = Child(seat, "Food", false);

    Change<Role_EatState>(guest);
    ASSERT_TRUE(StepUntil([&] { return d.IsWaitCooking(); }, 30)) << "the guest sits";
    d.StartCooking(&cook);
    d.CookingFinish(&cook, &d.SetFoodEventBehaviours[0]->transform());
    engine::GameObject* shelved = Order(guest).Food.Get();
    ASSERT_NE(shelved, nullptr);
    EXPECT_TRUE(shelved->activeSelf());
    // An angle of -90 degrees reads back as 270, since Euler angles are reported in the range from
    // 0 to 360.
    EXPECT_NEAR(shelved->transform().localEulerAngles().x, 270.0f, 0.01f) << "tipped -90 degrees about x";

    ASSERT_TRUE(d.IsWaitGetFood());
    // Binding the waiter is what ends the wait for pickup. The dish stays on the shelf until
    // HideFood.
    d.StartGetFoot(&waiter);
    EXPECT_FALSE(d.IsWaitGetFood());
    EXPECT_EQ(d.WaiterGetFootEventBehaviour(&waiter), d.GetFoodEventBehaviours[0].Get());
    // Clears the dish from the order but keeps the waiter bound, which is why the serving spot can
    // still be looked up through the waiter below. GetFootFinish is the call that releases the
    // waiter.
    d.HideFood(&waiter);
    EXPECT_FALSE(shelved->activeSelf()) << "the waiter took it";
    EXPECT_EQ(Order(guest).Food.Get(), nullptr);
    // The waiter is sent to the point on the "Set" child, not to the seat itself.
    EXPECT_EQ(d.WaiterSetFootEventBehaviour(&waiter), &spot);
    EXPECT_TRUE(Is<Role_EatState>(guest));
    d.GetFootFinish(&waiter);
    EXPECT_EQ(Order(guest).EatFootState, DiningMgr::EatFootState::Eating);
    EXPECT_EQ(Order(guest).Waiter.Get(), nullptr);
    // A dish is put in the order again after HideFood had emptied it. The pointer is kept because
    // the order is gone by the time the cleared table is checked.
    engine::GameObject* served = Order(guest).Food.Get();
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->transform().parent(), &table.transform());

    ASSERT_TRUE(StepUntil([&] { return Thinking(guest); }, 30)) << "the guest ate";
    EXPECT_EQ(Coins().size(), 1u);
    EXPECT_FALSE(served->activeSelf()) << "the table is cleared";
    EXPECT_FALSE(d.IsHaveRoleEat());
    // The "Set" child also carries a point of kind EatFood, yet it does not count as a seat: the
    // one real seat is back and nothing else.
    EXPECT_EQ(d.canEatEventBehaviours.size(), 1u);
}

// Needs no fixture, because the pace functions are static and depend only on the bonus passed in.
TEST(DiningPaceTest, BonusesSpeedUpCooksAndWaitersWithinTheirLimits) {
    // The bonus is a percentage of the base pace. At 50 the speed is 2 * 1.5 = 3 and the
    // acceleration 20 * 1.5 = 30; each 100 points take one second off the 4 seconds of cooking. At
    // 150 the speed reaches its cap of 5. At 1000 the plain sums would give a speed of 22 and a
    // cooking time of -6, so the caps and MinCookingTime apply.
    struct Case {
        float bonus;
        float speed, acceleration;
        double cooking;
    } cases[] = {
        {0, 2, 20, 4.0},
        {50, 3, 30, 3.5},
        {100, 4, 40, 3.0},
        {150, 5, 50, 2.5},
        {1000, 5, 50, Cook::MinCookingTime},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Waiter::MoveSpeed(c.bonus), c.speed) << c.bonus;
        EXPECT_FLOAT_EQ(Waiter::MoveAcceleration(c.bonus), c.acceleration) << c.bonus;
        EXPECT_DOUBLE_EQ(Cook::CookingTime(c.bonus), c.cooking) << c.bonus;
    }
    // The last row compares against this constant itself, so it would also pass for a floor of
    // zero or below. This check rules that out.
    EXPECT_GT(Cook::MinCookingTime, 0.0);
}

}  // namespace

namespace {

// A hired cook and waiter serve a patient-brained guest: the dish is cooked, carried and eaten.
TEST_F(DiningTest, AHiredCookAndWaiterServeASeatedGuest) {
    Stations();
    DiningMgr& d = Dining();
    RoleEventBehaviour& seat = *d.eatFoodEventBehaviours[0];
    RoleEventBehaviour& spot = *Child(seat, "Set", true).GetComponent<RoleEventBehaviour>();
    // Moves the serving spot one unit away from the seat, so the waiter's destination differs from
    // the guest's.
    spot.transform().SetPosition({4, 0, 1});
    Child(seat, "Food", false);
    Child(*d.SetFoodEventBehaviours[0], "Dish", false);
    const int32_t cookRow =
        StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Dining, RoleType::Cook, 1, 1);
    const int32_t waiterRow =
        StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Dining, RoleType::Waiter, 1, 1);
    ASSERT_GT(cookRow, 0);
    ASSERT_GT(waiterRow, 0);
    auto* cook = dynamic_cast<Cook*>(RoleMgr::GetInstance().CreatStaff(DepartmentType::Dining, cookRow));
    auto* waiter =
        dynamic_cast<Waiter*>(RoleMgr::GetInstance().CreatStaff(DepartmentType::Dining, waiterRow));
    ASSERT_NE(cook, nullptr);
    ASSERT_NE(waiter, nullptr);
    // New staff need a few frames before their state machines settle in the working state.
    StepFrames(3);
    ASSERT_TRUE(cook->GetCookAI()->IsCurrentState<Cook_WorkingState>());
    ASSERT_TRUE(waiter->GetWaiterAI()->IsCurrentState<Waiter_WorkingState>());

    RoleBase& guest = Character(11, {0, 0, 0});
    Change<Role_EatState>(guest);
    ASSERT_TRUE(StepUntil([&] { return cook->GetCookAI()->IsCurrentState<Cook_CookingState>(); }, 30));
    const double started = Now();
    // Also stops when no order is left, so a guest who gives up does not use up the whole wait.
    ASSERT_TRUE(StepUntil([&] { return d.IsWaitGetFood() || !d.IsHaveRoleEat(); }, 30));
    // A lower bound only, since the span also covers bringing the dish to the shelf. The 0.05
    // allows for the start being noticed between frames.
    EXPECT_GE(Now() - started, 4.0 - 0.05) << "Dining_cookingcd with no bonus";
    ASSERT_TRUE(StepUntil([&] { return waiter->GetWaiterAI()->IsCurrentState<Waiter_GetFoodState>(); }, 5));
    ASSERT_TRUE(StepUntil([&] { return Inner(guest).IsCurrentState<Role_Eat_EatingState>(); }, 60))
        << "the waiter served the guest";
    ASSERT_TRUE(StepUntil([&] { return Thinking(guest); }, 30));
    EXPECT_EQ(Coins().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return waiter->GetWaiterAI()->IsCurrentState<Waiter_WorkingState>(); }, 30))
        << "back at the post";
    // Either sign of having left work is accepted: the think state, or no longer being marked as
    // working.
    EXPECT_TRUE(
        StepUntil([&] { return cook->GetCookAI()->IsThinkState() || !cook->GetCookAI()->IsWorking(); }, 10))
        << "no guest left: the cook leaves work";

    // The next guest's seat claim calls the cook back to its stove, where it cooks again.
    RoleBase& next = Character(12, {0, 0, 0});
    Change<Role_EatState>(next);
    EXPECT_TRUE(StepUntil([&] { return cook->GetCookAI()->IsCurrentState<Cook_CookingState>(); }, 60))
        << "called back to work";
}

// A guest who leaves mid-cooking takes the dish with it; the waiter's pace follows only its own
// bonus.
TEST_F(DiningTest, AGuestLeavingMidCookingFreesTheCookAndOnlyTheWaitersBonusMovesItsPace) {
    Stations();
    DiningMgr& d = Dining();
    auto* cook = Hire<Cook>(RoleType::Cook);
    auto* waiter = Hire<Waiter>(RoleType::Waiter);
    ASSERT_NE(cook, nullptr);
    ASSERT_NE(waiter, nullptr);
    StepFrames(3);
    engine::NavMeshAgent& agent = *waiter->GetNavMeshAgent()->NavMeshAgent();
    EXPECT_FLOAT_EQ(agent.speed(), 2.0f);
    // Stores the bonus without announcing it. The waiter's agent is expected to change speed on
    // the matching event, not at this point.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Dining, PowerUpType::AddWaiterMoveSpeed,
                                                   100);
    const struct {
        DepartmentType department;
        PowerUpType kind;
        float speed;
    } updates[] = {
        {DepartmentType::Poor, PowerUpType::AddWaiterMoveSpeed, 2.0f},
        {DepartmentType::Dining, PowerUpType::AddCookSpeed, 2.0f},
        {DepartmentType::Dining, PowerUpType::AddWaiterMoveSpeed, 4.0f},
    };
    // The stored bonus is already 100 in all three rounds, so a waiter reacting to the wrong
    // department or kind would speed up too early. The matching event comes last because the speed
    // stays raised after it: 2 * (1 + 100 / 100) = 4.
    for (const auto& u : updates) {
        QEventSystem::SendEvent(GameEvent::UpdateDepartmentPowerUp,
                                {engine::Value(u.department), engine::Value(u.kind), engine::Value(100)});
        EXPECT_FLOAT_EQ(agent.speed(), u.speed)
            << static_cast<int>(u.department) << " " << static_cast<int>(u.kind);
    }

    RoleBase& guest = Character(11, {0, 0, 0});
    Change<Role_EatState>(guest);
    ASSERT_TRUE(StepUntil([&] { return cook->GetCookAI()->IsCurrentState<Cook_CookingState>(); }, 30));
    // One second is well inside the 4 seconds of cooking without a bonus, so the guest leaves
    // while the dish is unfinished.
    StepSeconds(1);
    guest.Recycle();
    StepFrames(2);
    EXPECT_FALSE(cook->GetCookAI()->IsCurrentState<Cook_CookingState>()) << "its guest left";
    // Longer than a whole cooking time, so a dish still being made in the background would have
    // reached the shelf by now.
    StepSeconds(6);
    EXPECT_FALSE(cook->GetCookAI()->IsCurrentState<Cook_CookingState>());
    EXPECT_FALSE(d.IsHaveRoleEat());
    // No child was added to the shelf in this test, so a count of zero means that no dish was put
    // there.
    EXPECT_EQ(d.SetFoodEventBehaviours[0]->transform().childCount(), 0) << "no dish was shelved";
}

}  // namespace

namespace {

// An active prop of that name somewhere in the character's hands.
bool HoldsProp(const engine::Transform& at, const std::string& name) {
    // Searches depth first and does not test the starting transform itself. An inactive object
    // with the right name is no match, so a prop put away but still attached does not count as
    // held. The search still goes into the children of inactive objects.
    for (int i = 0; i < at.childCount(); ++i) {
        const engine::Transform& child = *at.GetChild(i);
        if (child.gameObject().activeSelf() && child.gameObject().name() == name) return true;
        if (HoldsProp(child, name)) return true;
    }
    return false;
}

// Reads the animation number the engine's animator was last given. A role without an animator
// reads as -100 instead of causing a null dereference.
int32_t Action(RoleBase& role) {
    const engine::Animator* animator = role.GetAnimator() ? role.GetAnimator()->Animator() : nullptr;
    return animator ? animator->GetInteger("Action") : -100;
}

// The cook holds the pan exactly while it cooks; a dish in hand turns the walk into carrying it
// and the waiter's putting down into setting the dish on the table; a cook recycled at the stove
// leaves no pan behind.
TEST_F(DiningTest, ThePanIsInTheCooksHandOnlyWhileCookingAndDishesChangeTheWalk) {
    Stations();
    DiningMgr& d = Dining();
    RoleEventBehaviour& seat = *d.eatFoodEventBehaviours[0];
    Child(seat, "Set", true).transform().SetPosition({4, 0, 1});
    Child(seat, "Food", false);
    Child(*d.SetFoodEventBehaviours[0], "Dish", false);
    auto* cook = Hire<Cook>(RoleType::Cook);
    auto* waiter = Hire<Waiter>(RoleType::Waiter);
    ASSERT_NE(cook, nullptr);
    ASSERT_NE(waiter, nullptr);
    ASSERT_NE(cook->CookData(), nullptr);
    ASSERT_NE(waiter->WaiterData(), nullptr);
    ASSERT_TRUE(dynamic_cast<WaiterCookAnimator*>(cook->GetAnimator()));
    ASSERT_TRUE(dynamic_cast<WaiterCookAnimator*>(waiter->GetAnimator()));
    StepFrames(3);
    EXPECT_FALSE(cook->CookData()->IsHavePan());

    using Type = RoleAnimatorType;
    const auto value = [](Type t) { return static_cast<int32_t>(t); };
    // The checks below run only in their own phase and would pass unnoticed if that phase never
    // came. Each flag records that its phase was really seen.
    bool cooked = false, cookCarried = false, waiterCarried = false, setDown = false;
    RoleBase& guest = Character(11, {0, 0, 0});
    Change<Role_EatState>(guest);
    // The condition doubles as an observer: the checks inside run each time it is evaluated, and
    // only its return value, the guest eating, ends the wait.
    const bool eating = StepUntil(
        [&] {
            // The AI state alone is not enough, since the cook can be in it while its animator is
            // at another stage. The pan is expected only when both agree.
            const bool cooking = cook->GetCookAI()->IsCurrentState<Cook_CookingState>() &&
                                 cook->GetAnimator()->Stage() == RoleAnimatorState::Ani_Cooking;
            EXPECT_EQ(cook->CookData()->IsHavePan(), cooking) << "pan only while at the stove cooking";
            // The flag in the cook's data and the prop in its hand are checked separately, so that
            // neither can change without the other.
            EXPECT_EQ(HoldsProp(cook->transform(), "Cook_R"), cooking);
            if (cooking) {
                cooked = true;
                EXPECT_EQ(Action(*cook), value(Type::PengRen));
            }
            // Cook and waiter both keep the dish-in-hand flag in NurseData, which is why it is
            // read here for a cook.
            if (cook->NurseData()->IsHaveFood() &&
                cook->GetAnimator()->Stage() == RoleAnimatorState::Ani_Move) {
                cookCarried = true;
                EXPECT_EQ(Action(*cook), value(Type::DuanCai));
            }
            if (waiter->NurseData()->IsHaveFood()) {
                const RoleAnimatorState stage = waiter->GetAnimator()->Stage();
                if (stage == RoleAnimatorState::Ani_Move) {
                    waiterCarried = true;
                    EXPECT_EQ(Action(*waiter), value(Type::DuanCai));
                } else if (stage == RoleAnimatorState::Ani_GiveBack) {
                    setDown = true;
                    EXPECT_EQ(Action(*waiter), value(Type::FangCai));
                }
            }
            return Inner(guest).IsCurrentState<Role_Eat_EatingState>();
        },
        60);
    ASSERT_TRUE(eating) << "the guest was served";
    // On failure the flags are printed in this order, so truetruefalsetrue means the waiter was
    // not seen carrying the dish.
    EXPECT_TRUE(cooked && cookCarried && waiterCarried && setDown)
        << cooked << cookCarried << waiterCarried << setDown;
    EXPECT_FALSE(HoldsProp(waiter->transform(), "PanZi_R")) << "the dish is on the table";

    // There is a single seat, so the first guest has to finish before the next one can be served.
    ASSERT_TRUE(StepUntil([&] { return Thinking(guest); }, 30));
    RoleBase& next = Character(12, {0, 0, 0});
    Change<Role_EatState>(next);
    // Stops as soon as the pan is in hand, so the recycle below hits the cook in the middle of
    // cooking.
    ASSERT_TRUE(StepUntil([&] { return cook->CookData()->IsHavePan(); }, 60)) << "the next guest's dish";
    cook->Recycle();
    StepFrames(1);
    EXPECT_FALSE(cook->CookData()->IsHavePan());
    EXPECT_FALSE(HoldsProp(cook->transform(), "Cook_R")) << "the pan went back to its pool";
}

}  // namespace

namespace {

// Two cooks and one guest: one cooks, the other keeps polling at its stove; a tap on the cook at
// work does nothing; the dish tires the cook out, so it rests from the shelf without walking back.
TEST_F(DiningTest, OneGuestKeepsOneOfTwoCooksBusyAndATiredCookRestsFromTheShelf) {
    // Two stoves and two shelves, but one seat: a cook without work is idle for lack of an order,
    // not of a place. The rest point is where the tired cook can go.
    Points({{Kind::Cooking, {-4, 0, 3}},
            {Kind::Cooking, {-4, 0, 5}},
            {Kind::CookSetFood, {-2, 0, 3}},
            {Kind::CookSetFood, {-2, 0, 5}},
            {Kind::GetFood, {0, 0, 3}},
            {Kind::WaiterIdle, {2, 0, 3}},
            {Kind::EatFood, {4, 0, 0}},
            {Kind::StaffRestComputer, {-6, 0, -4}}});
    testing_support::HospitalWorld::OpenEveryAreaWithItsManagers();
    // The department data is set up first and the lounge entry is then unlocked in it, as the cook
    // needs a place to rest later on.
    DepartmentDataMgr::GetInstance().InitDepartmentData();
    (*PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic)[DepartmentType::Lounge].UnLock = true;
    std::vector<Cook*> cooks;
    for (int32_t post = 1; post <= 2; ++post) {
        const int32_t row =
            StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Dining, RoleType::Cook, 1, post);
        cooks.push_back(dynamic_cast<Cook*>(RoleMgr::GetInstance().CreatStaff(DepartmentType::Dining, row)));
        ASSERT_NE(cooks.back(), nullptr) << "post " << post;
    }
    StepFrames(3);
    const auto cooking = [&] {
        return std::count_if(cooks.begin(), cooks.end(),
                             [](Cook* c) { return c->GetCookAI()->IsCurrentState<Cook_CookingState>(); });
    };
    RoleBase& guest = Character(11, {0, 0, 0});
    Change<Role_EatState>(guest);
    ASSERT_TRUE(StepUntil([&] { return cooking() == 1; }, 30));
    // Gives the second cook a second of polling in which it could wrongly take the order that is
    // already bound.
    StepSeconds(1);
    EXPECT_EQ(cooking(), 1) << "one order, one cook";
    // Either cook may have taken the order, so the roles are read from the states. Exactly one is
    // cooking, so if it is not the first it must be the second.
    Cook& busy = *(cooks[0]->GetCookAI()->IsCurrentState<Cook_CookingState>() ? cooks[0] : cooks[1]);
    Cook& other = &busy == cooks[0] ? *cooks[1] : *cooks[0];
    EXPECT_TRUE(other.GetCookAI()->IsCurrentState<Cook_WorkingState>());

    busy.ClickRole();
    StepFrames(1);
    EXPECT_TRUE(busy.GetCookAI()->IsCurrentState<Cook_CookingState>()) << "a tap does not stop the cooking";

    // Changed while the cook is at the stove, so that the dish now being made is the one that
    // tires it out.
    busy.NurseData()->Physical(12);
    // Checked first, so that a lounge without room fails here and not as a timeout in the wait
    // below.
    ASSERT_TRUE(RestMgr::GetInstance().IsCanRest()) << "the lounge has room";
    bool walkedBack = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Remembers any step in the working state, since a short walk back to the stove would
            // be over by the time the rest begins.
            walkedBack |= busy.GetCookAI()->IsCurrentState<Cook_WorkingState>();
            return busy.GetCookAI()->IsRestState();
        },
        30))
        << "tired out by the dish";
    EXPECT_FALSE(walkedBack) << "rests from the shelf";
    // No waiter was hired here, so the finished dish stays waiting on the shelf after its cook has
    // gone to rest.
    EXPECT_TRUE(Dining().IsWaitGetFood()) << "the dish is on the shelf";
}

}  // namespace
