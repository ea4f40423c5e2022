// The toilet room: cubicles, urinals and wash basins by sex, the area gate, the finished visit's
// event and cleanliness bonus.
#include <gtest/gtest.h>

#include "characters/FacilityStateFixture.h"
#include "hospital/PowerUpMgr.h"

namespace {

// Splits a visit into the walk and the stay, so that a test can time the stay alone.
class ToiletWashStatesTest : public FacilityStateTest {
  protected:
    static int32_t Clean() { return PlayerMgr::GetInstance().GetData().clean; }
    // The toilet state runs a state machine of its own, and Role_ToiletingState in it is the stay
    // at the facility. A character still on its way gives false.
    static bool Toileting(RoleBase& role) {
        return State<Role_ToiletState>(role).RootToiletState().IsCurrentState<Role_ToiletingState>();
    }
};

TEST_F(ToiletWashStatesTest, ACubicleVisitLastsEightSecondsAndAddsTheRoomsWholeCleanlinessBonus) {
    struct Case {
        float bonus;
        int32_t added;
    };
    // Only the whole part of the bonus counts (2.7 adds 2, 0.7 nothing), and a negative bonus
    // takes nothing away.
    const Case cases[] = {{0, 0}, {-3, 0}, {0.7f, 0}, {2.7f, 2}};
    int32_t id = 1;
    for (const Case& c : cases) {
        GameSceneEventTarget& points = Points({{SceneEventType::ToiletShit, {4, 0, 0}, RoleSex::Man}});
        // Drops the bonus of the case before, so each case sees just its own.
        PowerUpMgr::GetInstance().Clear();
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Toilet, PowerUpType::AddClean,
                                                       c.bonus);
        // Events gather over the cases. Without this the count of 1 below would hold for the first
        // case only.
        events().clear();
        RoleBase& role = Character(id++, {0, 0, 0});
        Change<Role_ToiletState>(role);
        ASSERT_TRUE(StepUntil([&] { return Toileting(role); }, 30)) << c.bonus;
        // Taken after the walk, so the 8 s cover the stay alone. The cleanliness is read here too,
        // before the bonus is added.
        const double started = Now();
        const int32_t before = Clean();
        ASSERT_TRUE(StepUntil([&] { return Thinking(role); }, 30)) << c.bonus;
        EXPECT_NEAR(Now() - started, 8.0, 0.1) << "whatever the clip's length";
        // The event and the bonus come by the time the character is back to thinking, so both can
        // be checked without another step.
        const auto finished = EventsOf(GameEvent::FinishToilet);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].args[0].AsEnum<SceneEventType>(), SceneEventType::ToiletShit);
        EXPECT_EQ(Clean() - before, c.added) << "bonus " << c.bonus;
        EXPECT_EQ(points.CanUseManToilet.size(), 1u) << "the cubicle is free again";
        EXPECT_EQ(role.GetRoleData()->ToiletEventBehaviour(), nullptr);
        // The character goes before the points it used. The next case makes its own, and a
        // leftover cubicle would offer a second place.
        role.Recycle();
        engine::DestroyImmediate(&points.gameObject());
    }
}

TEST_F(ToiletWashStatesTest, AUrinalVisitLastsOneClipAndRaisesItsKind) {
    GameSceneEventTarget& points = Points({{SceneEventType::ToiletPee, {4, 0, 0}, RoleSex::Man}});
    RoleBase& role = Character(1, {0, 0, 0});
    Change<Role_ToiletState>(role);
    ASSERT_TRUE(StepUntil([&] { return Toileting(role); }, 30));
    const double started = Now();
    ASSERT_TRUE(StepUntil([&] { return Thinking(role); }, 30));
    // The limit of 6 s lies well under a cubicle's fixed 8 s, so a urinal that used the cubicle's
    // timing would fail here.
    EXPECT_LT(Now() - started, 6.0) << "one Ani_ToiletPee clip, or its fallback";
    const auto finished = EventsOf(GameEvent::FinishToilet);
    ASSERT_EQ(finished.size(), 1u);
    // The event names the kind of facility used, so a listener can tell a urinal from a cubicle.
    EXPECT_EQ(finished[0].args[0].AsEnum<SceneEventType>(), SceneEventType::ToiletPee);
    EXPECT_EQ(points.CanUseManToilet.size(), 1u);
}

TEST_F(ToiletWashStatesTest, WashingTakesABasinOfTheCharactersSexAndRaisesNothing) {
    GameSceneEventTarget& points = Points({{SceneEventType::Wash, {4, 0, 0}, RoleSex::Woman}});
    RoleBase& role = Character(1, {0, 0, 0}, RoleSex::Woman);
    Change<Role_WashState>(role);
    StepFrames(3);
    // Three frames are far too few to walk 4 units: the basin is reserved on setting out, so that
    // nobody else heads for it.
    EXPECT_TRUE(points.CanUseWomanWash.empty()) << "the basin is taken";
    ASSERT_TRUE(StepUntil([&] { return Thinking(role); }, 30));
    EXPECT_EQ(role.GetAnimator()->Stage(), RoleAnimatorState::Ani_Wash) << "the last thing it did";
    EXPECT_EQ(points.CanUseWomanWash.size(), 1u);
    // The whole list is checked, not just FinishToilet: washing must raise no event of any kind.
    EXPECT_TRUE(events().empty());
}

// Men and women never share a facility; a character of neither sex, or a closed area, uses none.
TEST_F(ToiletWashStatesTest, FacilitiesGoByTheCharactersSexAndNeedTheAreaOpen) {
    struct Case {
        const char* who;
        RoleSex sex;
        RoleSex facilities;
        bool areaOpen;
        bool uses;
    };
    // The last row differs from the first only in the closed area, so the gate alone accounts for
    // its result.
    const Case cases[] = {
        {"a man at the men's", RoleSex::Man, RoleSex::Man, true, true},
        {"a woman at the women's", RoleSex::Woman, RoleSex::Woman, true, true},
        {"a woman with only the men's free", RoleSex::Woman, RoleSex::Man, true, false},
        {"a man with only the women's free", RoleSex::Man, RoleSex::Woman, true, false},
        {"a character of neither sex", RoleSex::Null, RoleSex::Man, true, false},
        {"a man with the area closed", RoleSex::Man, RoleSex::Man, false, false},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        // Written straight into the player's region data for each case, so a closed area does not
        // carry over.
        PlayerMgr::GetInstance().HospitalAllData().RegionDataDic->Find(ToiletArea())->IsUnLock = c.areaOpen;
        GameSceneEventTarget& points = Points({{SceneEventType::ToiletShit, {4, 0, 0}, c.facilities},
                                               {SceneEventType::Wash, {4, 0, 2}, c.facilities}});
        // Two characters, because one can be in only one of the two states at a time.
        RoleBase& toilet = Character(id++, {0, 0, 0}, c.sex);
        RoleBase& wash = Character(id++, {0, 0, 1}, c.sex);
        Change<Role_ToiletState>(toilet);
        Change<Role_WashState>(wash);
        StepFrames(3);
        EXPECT_EQ(toilet.GetRoleData()->ToiletEventBehaviour() != nullptr, c.uses) << c.who;
        EXPECT_EQ(wash.GetRoleData()->WashEventBehaviour() != nullptr, c.uses) << c.who;
        // A character that finds no place goes straight back to thinking instead of waiting in the
        // state. A reserved place and thinking must exclude each other.
        EXPECT_EQ(Thinking(toilet), !c.uses) << c.who;
        EXPECT_EQ(Thinking(wash), !c.uses) << c.who;
        toilet.Recycle();
        wash.Recycle();
        engine::DestroyImmediate(&points.gameObject());
    }
}

TEST_F(ToiletWashStatesTest, AnInterruptedVisitRaisesNothingAndAddsNoCleanliness) {
    GameSceneEventTarget& points = Points({{SceneEventType::ToiletShit, {4, 0, 0}, RoleSex::Man}});
    // A finished visit would add 5, so an unchanged value shows that the bonus was really
    // withheld.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Toilet, PowerUpType::AddClean, 5);
    RoleBase& role = Character(1, {0, 0, 0});
    Change<Role_ToiletState>(role);
    ASSERT_TRUE(StepUntil([&] { return Toileting(role); }, 30));
    const int32_t before = Clean();
    // The visit is left 3 s into its 8 s. The 10 s that follow run well past its planned end, so a
    // timer that outlived the state would show up.
    StepSeconds(3);
    Change<Facility_ThinkState>(role);
    StepSeconds(10);
    EXPECT_TRUE(EventsOf(GameEvent::FinishToilet).empty());
    EXPECT_EQ(Clean(), before);
    // Leaving the state is what frees the cubicle, not finishing the visit. Otherwise each
    // interruption would block a place for good.
    EXPECT_EQ(points.CanUseManToilet.size(), 1u);
}

}  // namespace
