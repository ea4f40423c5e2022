// However a visit ends early (the walk cut off, the character sent elsewhere, or recycled to its
// pool), the facility it held is free again and a pooled character's next life holds nothing.
#include <gtest/gtest.h>

#include <functional>

#include "characters/FacilityStateFixture.h"
#include "staff/DiningMgr.h"

namespace {

class FacilityStatesTest : public FacilityStateTest {};

TEST_F(FacilityStatesTest, EveryEarlyEndGivesTheFacilityBack) {
    // One row per facility: where it stands, how a visit starts, and how to tell that it is free.
    // The free check looks at both sides, the shared list having its entry back and nothing still
    // marking the place as used or held by the character.
    struct Facility {
        const char* name;
        PointSpec point;
        std::function<void(RoleBase&)> start;
        std::function<bool(GameSceneEventTarget&, RoleBase&)> free;
    };
    const Facility facilities[] = {
        {"dispenser",
         {SceneEventType::Drinking, {6, 0, 0}},
         [](RoleBase& r) { Change<Role_DrinkingState>(r); },
         [](GameSceneEventTarget& p, RoleBase&) {
             return p.CanUseDrinking.size() == 1 && p.UseingDrinking.empty();
         }},
        {"seat",
         {SceneEventType::EatFood, {6, 0, 0}},
         [](RoleBase& r) { Change<Role_EatState>(r); },
         [](GameSceneEventTarget&, RoleBase& r) {
             return DiningMgr::GetInstance().canEatEventBehaviours.size() == 1 &&
                    !DiningMgr::GetInstance().GetRoleEatFootInfo(&r);
         }},
        {"toilet",
         {SceneEventType::ToiletShit, {6, 0, 0}, RoleSex::Man},
         [](RoleBase& r) { Change<Role_ToiletState>(r); },
         [](GameSceneEventTarget& p, RoleBase& r) {
             return p.CanUseManToilet.size() == 1 && p.UseingToilet.empty() &&
                    !r.GetRoleData()->ToiletEventBehaviour();
         }},
        {"basin",
         {SceneEventType::Wash, {6, 0, 0}, RoleSex::Man},
         [](RoleBase& r) { Change<Role_WashState>(r); },
         [](GameSceneEventTarget& p, RoleBase& r) {
             return p.CanUseManWash.size() == 1 && p.UseingWash.empty() &&
                    !r.GetRoleData()->WashEventBehaviour();
         }},
    };
    struct Ending {
        const char* how;
        void (*end)(RoleBase& role);
    };
    // Four facilities with three endings each give twelve runs, using the character ids 1 to 12.
    const Ending endings[] = {
        {"walk cut off", [](RoleBase& r) { r.GetRoleAI()->StopMove(); }},
        {"sent to think", [](RoleBase& r) { Change<Facility_ThinkState>(r); }},
        {"recycled", [](RoleBase& r) { r.Recycle(); }},
    };
    int32_t id = 1;
    for (const Facility& f : facilities)
        for (const Ending& e : endings) {
            GameSceneEventTarget& points = Points({f.point});
            RoleBase& role = Character(id++, {0, 0, 0});
            f.start(role);
            // About a sixth of a second: long enough to reserve the facility, too short to walk
            // the 6 units to it. The endings therefore strike during the walk.
            StepFrames(10);
            // Without this check the test could pass on a facility that was never taken, as it
            // would count as free throughout.
            ASSERT_FALSE(f.free(points, role)) << f.name << ": taken on the way";
            e.end(role);
            StepFrames(2);
            EXPECT_TRUE(f.free(points, role)) << f.name << ", " << e.how;
            // A recycled character is inactive and has no state to check; one that is still active
            // must have gone back to thinking.
            EXPECT_TRUE(!role.gameObject().activeSelf() || Thinking(role)) << f.name << ", " << e.how;
            // Longer than the 8 s a visit to the cubicle lasts, so a timer left over from the
            // visit would have fired by now.
            StepSeconds(12);
            EXPECT_TRUE(f.free(points, role))
                << f.name << ", " << e.how << ": nothing deferred takes it again";
            // A visit that ended early must not report itself as finished.
            EXPECT_TRUE(events().empty()) << f.name << ", " << e.how;
            // Characters already recycled by the third ending are inactive and are not recycled a
            // second time.
            if (role.gameObject().activeSelf()) role.Recycle();
            // Removes the registry with its points, so the next run's registry is the only one and
            // its counts start afresh.
            engine::DestroyImmediate(&points.gameObject());
        }
}

// A pooled character comes back in a new life: nothing of the last visit reaches it.
TEST_F(FacilityStatesTest, ANewLifeOfAPooledCharacterSeesNoCallbackOfItsLastVisit) {
    GameSceneEventTarget& points = Points(
        {{SceneEventType::ToiletShit, {4, 0, 0}, RoleSex::Man}, {SceneEventType::Drinking, {4, 0, 3}}});
    RoleBase& role = Character(1, {0, 0, 0});
    Change<Role_ToiletState>(role);
    // Recycling waits until the character is inside the cubicle, when the visit's own timer is
    // already running. Recycled during the walk, it would leave no such timer to test.
    ASSERT_TRUE(StepUntil(
        [&] { return State<Role_ToiletState>(role).RootToiletState().IsCurrentState<Role_ToiletingState>(); },
        30));
    role.Recycle();
    RoleBase& again = Character(1, {0, 0, 0});
    // The rest of the test means something only if the old and the new life share one object,
    // because a leftover callback would reach the new life through it.
    ASSERT_EQ(&again, &role) << "the pool gives the same object back";
    Change<Role_DrinkingState>(again);
    StepSeconds(10);  // past the old cubicle's 8 s
    EXPECT_TRUE(EventsOf(GameEvent::FinishToilet).empty());
    EXPECT_EQ(points.CanUseManToilet.size(), 1u);
    // A stale toilet callback could have cut the drink short or changed the state. The new life
    // has to finish its drink and give the dispenser back.
    EXPECT_TRUE(Thinking(again)) << "the new life's drink went its own way";
    EXPECT_EQ(points.CanUseDrinking.size(), 1u);
}

// A patient busy at a facility keeps its place at its desk; when the desk's queue calls it, it
// leaves the facility (given back) and goes to talk at its current route point.
TEST_F(FacilityStatesTest, APatientCalledByItsDeskLeavesTheFacilityForTheDesk) {
    // Each row pairs the start of a visit with the matching state's CallQueueIndex, since every
    // facility state answers the desk's call itself.
    struct Case {
        const char* name;
        PointSpec point;
        void (*start)(RoleBase&);
        void (*call)(RoleBase&);
    };
    const Case cases[] = {
        {"toilet",
         {SceneEventType::ToiletShit, {6, 0, 0}, RoleSex::Man},
         [](RoleBase& r) { Change<Role_ToiletState>(r); },
         [](RoleBase& r) { State<Role_ToiletState>(r).CallQueueIndex(); }},
        {"basin",
         {SceneEventType::Wash, {6, 0, 0}, RoleSex::Man},
         [](RoleBase& r) { Change<Role_WashState>(r); },
         [](RoleBase& r) { State<Role_WashState>(r).CallQueueIndex(); }},
        {"seat",
         {SceneEventType::EatFood, {6, 0, 0}},
         [](RoleBase& r) { Change<Role_EatState>(r); },
         [](RoleBase& r) { State<Role_EatState>(r).CallQueueIndex(); }},
        {"vending machine",
         {SceneEventType::buyCoke, {6, 0, 0}},
         [](RoleBase& r) { Change<Role_CokeState>(r); },
         [](RoleBase& r) { State<Role_CokeState>(r).CallQueueIndex(); }},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        GameSceneEventTarget& points = Points({c.point, {SceneEventType::stroll, {-6, 0, 0}}});
        // A stroll point plays the desk. It stands 12 units from the facility, on the other side
        // of the patient.
        RoleEventBehaviour* desk = points.GetSceneEventPos(SceneEventType::stroll)->front().Get();
        desk->SetDepartmentType(DepartmentType::Poor);
        RoleBase& patient = Character(id++, {0, 0, 0});
        // The talk state takes its target from the patient's route, so the desk is put on the list
        // before the visit starts.
        patient.GetRoleData()->RoleEventBehaviourList.emplace_back(desk);
        c.start(patient);
        StepFrames(10);
        c.call(patient);
        // Lets the change to the talk state and its Enter run before the desk it chose is read.
        StepFrames(2);
        EXPECT_TRUE(Is<Patient_TalkState>(patient)) << c.name;
        EXPECT_EQ(State<Patient_TalkState>(patient).TalkEventBehaviour(), desk) << c.name;
        // Each case places a single facility, so the three free lists together hold 1 once it is
        // given back. The vending machine is on none of them and gives 0; its line is checked
        // below instead.
        EXPECT_EQ(points.CanUseManToilet.size() + points.CanUseManWash.size() +
                      DiningMgr::GetInstance().canEatEventBehaviours.size(),
                  c.point.type == SceneEventType::buyCoke ? 0u : 1u)
            << c.name << ": given back";
        EXPECT_EQ(points.CokeQueueCount(points.GetSceneEventToIndex(SceneEventType::buyCoke, 0)), 0)
            << c.name;
        patient.Recycle();
        engine::DestroyImmediate(&points.gameObject());
    }
}

}  // namespace
