// The restaurant's guests and the water dispenser: a seat each, the dish awaited, the meal paid
// once, and the restaurant or dispenser that cannot take anyone.
#include <gtest/gtest.h>

#include "characters/FacilityStateFixture.h"
#include "core/SoundMgr.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "staff/DiningMgr.h"

namespace {

// Tests here drive one guest's visit through Role_EatState and check it from three sides: the
// nested state it is in, the record and free seats held by DiningMgr, and the coins thrown.
class DiningStatesTest : public FacilityStateTest {
  protected:
    // Role_EatState runs a machine of its own inside the brain's root machine. The waiting and
    // eating steps are visible only in that inner machine, so the tests query it and not the root.
    static FSMState& Inner(RoleBase& role) { return State<Role_EatState>(role).RootEatState(); }
    static DiningMgr& Dining() { return DiningMgr::GetInstance(); }
    // Raises the serving event by hand with the guest as its only argument, so a test decides the
    // moment of serving. The event names a guest and not a seat, which is why a waiting guest has
    // to compare the argument with itself.
    static void Served(RoleBase& guest) {
        QEventSystem::SendEvent(GameEvent::RoleStartEatFood, {engine::Value(&guest)});
    }
};

TEST_F(DiningStatesTest, AGuestSitsWaitsForItsOwnDishEatsFourSecondsAndPaysOnce) {
    // Two seats, so that taking one leaves a countable rest: the free list goes from 2 to 1 while
    // the guest dines and back to 2 once it has paid.
    Points({{SceneEventType::EatFood, {4, 0, 0}}, {SceneEventType::EatFood, {4, 0, 3}}});
    RoleBase& guest = Character(1, {0, 0, 0});
    RoleBase& other = Character(2, {-3, 0, 0});
    Change<Role_EatState>(guest);
    ASSERT_TRUE(StepUntil([&] { return Inner(guest).IsCurrentState<Role_Eat_WaitCookState>(); }, 30));
    // A machine reports its new state at once but runs that state's Enter on the next frame, so
    // the record is read only after one more frame.
    StepFrames(1);  // entered
    ASSERT_NE(Dining().GetRoleEatFootInfo(&guest), nullptr);
    EXPECT_EQ(Dining().GetRoleEatFootInfo(&guest)->EatFootState, DiningMgr::EatFootState::WaitCooking);
    EXPECT_EQ(Dining().canEatEventBehaviours.size(), 1u) << "the seat left the free list";
    EXPECT_EQ(guest.GetAnimator()->Stage(), RoleAnimatorState::Ani_Sit);

    Served(other);
    StepSeconds(2);
    EXPECT_TRUE(Inner(guest).IsCurrentState<Role_Eat_WaitCookState>()) << "another guest's dish";

    Served(guest);
    StepFrames(2);
    ASSERT_TRUE(Inner(guest).IsCurrentState<Role_Eat_EatingState>());
    // The clock is read after the meal has begun, so the time spent walking and waiting does not
    // count. The tolerance of 0.1 s covers about six frames at 60 a second.
    const double started = Now();
    ASSERT_TRUE(StepUntil([&] { return Thinking(guest); }, 30));
    EXPECT_NEAR(Now() - started, 4.0, 0.1) << "Dining_eatcd with no bonus";
    // The price comes from the department data, so the test follows a change in the tables.
    // Requiring at least 1 first keeps the comparison with a single coin meaningful.
    const auto pay =
        static_cast<int32_t>(DepartmentDataMgr::GetInstance().GetDepartmentPayMoney(DepartmentType::Dining));
    ASSERT_GE(pay, 1) << "the restaurant pays per guest";
    EXPECT_EQ(Coins(), std::vector<int32_t>{pay});
    EXPECT_EQ(Dining().GetRoleEatFootInfo(&guest), nullptr);
    EXPECT_EQ(Dining().canEatEventBehaviours.size(), 2u);
    // Five seconds is longer than a whole meal, so a second meal wrongly started by this dish
    // would have ended and thrown a second coin before the count below.
    Served(guest);
    StepSeconds(5);
    EXPECT_TRUE(Thinking(guest)) << "a late dish reaches no one";
    EXPECT_EQ(Coins().size(), 1u);
}

TEST_F(DiningStatesTest, AClosedOrFullRestaurantSendsTheGuestBackWithoutWalking) {
    Points({{SceneEventType::EatFood, {4, 0, 0}}});
    RoleBase& first = Character(1, {0, 0, 0});
    RoleBase& second = Character(2, {-3, 0, 0});
    Change<Role_EatState>(first);
    StepFrames(3);
    ASSERT_NE(Dining().GetRoleEatFootInfo(&first), nullptr);

    // Taken before the state change and compared exactly afterwards: the refusal has to come
    // before any step towards the seat.
    const engine::Vector3 at = second.transform().position();
    Change<Role_EatState>(second);
    StepFrames(3);
    EXPECT_TRUE(Thinking(second)) << "the only seat is taken";
    EXPECT_EQ(Dining().GetRoleEatFootInfo(&second), nullptr);
    EXPECT_EQ(second.transform().position(), at);

    // Recycling the first guest frees the only seat, so the locked department is the one reason
    // left to refuse the second. The single free seat counted at the end confirms this.
    first.Recycle();
    PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic->Find(DepartmentType::Dining)->UnLock =
        false;
    Change<Role_EatState>(second);
    StepFrames(3);
    EXPECT_TRUE(Thinking(second)) << "closed";
    EXPECT_EQ(Dining().canEatEventBehaviours.size(), 1u);
}

TEST_F(DiningStatesTest, WaterIsDrunkAtAFreeDispenserOrNotAtAll) {
    GameSceneEventTarget& points = Points({{SceneEventType::Drinking, {4, 0, 0}}});
    RoleBase& drinker = Character(1, {0, 0, 0});
    RoleBase& late = Character(2, {-3, 0, 0});
    Change<Role_DrinkingState>(drinker);
    // Enough frames for the first drinker to reserve the dispenser while still walking, since the
    // reservation is made at the start and not on arrival. The second character must therefore
    // find the free list empty.
    StepFrames(3);
    EXPECT_TRUE(points.CanUseDrinking.empty());
    Change<Role_DrinkingState>(late);
    StepFrames(3);
    EXPECT_TRUE(Thinking(late)) << "no free dispenser";

    // Waiting for the drinking animation first proves that the drinker really drank. A character
    // that gave up on the way would also end up thinking with the dispenser free.
    ASSERT_TRUE(
        StepUntil([&] { return drinker.GetAnimator()->Stage() == RoleAnimatorState::Ani_DrinkWater; }, 30));
    ASSERT_TRUE(StepUntil([&] { return Thinking(drinker); }, 30));
    EXPECT_EQ(points.CanUseDrinking.size(), 1u);
    EXPECT_TRUE(points.UseingDrinking.empty());
}

// The eating sound loops while the guest is on screen, stops when it leaves the screen, and stops
// with the meal (which ends with a burp on screen) or when the guest is taken away.
TEST_F(DiningStatesTest, TheEatingSoundFollowsTheScreenAndEndsWithTheMeal) {
    engine::GameObject& root = engine::GameObject::Create("GameRoot");
    engine::DontDestroyOnLoad(root);
    engine::Ref<engine::GameObject> rootRef(&root);
    SoundMgr::SetRootObjectLookup([rootRef] { return rootRef.Get(); });
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    // The camera looks straight down from a height of 50, so only its x decides what is on screen.
    // At x 4 it is centred on the seats; at x 40 it is 36 units away from them.
    camera.transform().SetEulerAngles({90, 0, 0});
    camera.AddComponent<engine::Camera>().orthographic = true;
    const auto lookAt = [&](float x) { camera.transform().SetPosition({x, 50, 0}); };
    const auto eating = [] { return SoundMgr::Inst()->IsPlayingSound(SoundName::eat); };

    Points({{SceneEventType::EatFood, {4, 0, 0}}, {SceneEventType::EatFood, {4, 0, 3}}});
    // The first pass lets the meal run out, the second cuts it short. Each uses a character id of
    // its own.
    for (const bool interrupted : {false, true}) {
        lookAt(4);
        RoleBase& guest = Character(interrupted ? 2 : 1, {0, 0, 0});
        Change<Role_EatState>(guest);
        ASSERT_TRUE(StepUntil([&] { return Inner(guest).IsCurrentState<Role_Eat_WaitCookState>(); }, 30));
        StepFrames(1);
        Served(guest);
        StepFrames(3);
        EXPECT_TRUE(eating()) << "on screen";
        // The second off screen and the second back use up about 2 s of the 4 s meal, so the guest
        // is still eating when the sound is expected again.
        lookAt(40);
        StepSeconds(1);
        EXPECT_FALSE(eating()) << "off screen";
        lookAt(4);
        StepSeconds(1);
        EXPECT_TRUE(eating()) << "back on screen";
        // Forgets what has been played so far, so a burp found below can come only from the end of
        // this pass's meal.
        engine::AudioSystem::Get().nullOutput()->Clear();
        if (interrupted) Change<Facility_ThinkState>(guest);
        ASSERT_TRUE(StepUntil([&] { return Thinking(guest); }, 30));
        EXPECT_FALSE(eating()) << (interrupted ? "taken away" : "the meal is over");
        bool burped = false;
        for (const std::string& played : engine::AudioSystem::Get().nullOutput()->Played())
            burped = burped || played.find("burp") != std::string::npos;
        EXPECT_EQ(burped, !interrupted);
    }
}

}  // namespace
