/*
 * Follows a pooled character from Init to Recycle and into its next life. Init gives it an
 * identity, its components and its bones; RoleData holds what belongs to one life, such as the
 * route, the rooms entered and the props in hand. The tests change that data through the role and
 * then check that a reset, or the return to the pool, clears it. Recycling normally takes effect
 * at once, but a character the camera follows is hidden first and returned to its pool 2 s later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterFixture.h"
#include "characters/FSMState.h"
#include "characters/StateDebug.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/PoolMgr.h"
#include "engine/assets/Pools.h"
#include "engine/physics/LayerMask.h"

namespace {

// A state whose Enter counts, to see whether a deferred Enter crosses into another life.
struct Base_CountedState final : StateBase {
    // Holds a reference to the test's counter, so the count can still be read after the state
    // machine and its states are gone.
    explicit Base_CountedState(int& entered) : entered(entered) {}
    void Enter() override { ++entered; }
    int& entered;
};

TEST_F(CharacterTest, InitStartsALifeWithIdentityComponentsAndBones) {
    RoleBase& role = Spawn(7);
    engine::GameObject& obj = role.gameObject();
    EXPECT_EQ(role.GetID(), 7);
    EXPECT_EQ(obj.name(), "role7");
    EXPECT_EQ(obj.layer(), engine::LayerMask::NameToLayer("Role"));
    EXPECT_EQ(role.transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_TRUE(obj.activeSelf());
    EXPECT_EQ(role.TalkType(), RoleTalkType::RandomTalk);
    ASSERT_NE(role.GetRoleData(), nullptr);
    ASSERT_NE(role.GetRoleAI(), nullptr);
    ASSERT_NE(role.GetAnimator(), nullptr);
    ASSERT_NE(role.GetNavMeshAgent(), nullptr);
    EXPECT_EQ(role.GetRoleAI()->GetRole(), &role);
    // The fixture's configuration row is not the id itself: id 7 goes with row 1007, so a mix-up
    // of the two would show here.
    EXPECT_EQ(role.GetRoleData()->ConfigID(), 1007);
    EXPECT_NE(obj.GetComponent<StateDebug>(), nullptr);
    for (const engine::Transform* bone : {role.LeftHand(), role.RightHand(), role.Spine(), role.Head()})
        EXPECT_NE(bone, nullptr) << "every bone of the template is found";
    EXPECT_EQ(role.RightHand()->gameObject().name(), "Bip001 R Hand");
}

TEST_F(CharacterTest, DataInitResetsTheLifeButKeepsWhatTheKindSets) {
    RoleBase& role = Spawn(1);
    RoleData& data = *role.GetRoleData();
    data.RoleType(RoleType::Patient);
    data.RoleSex(RoleSex::Woman);
    data.IsCureFinish(true);
    data.SetRoleCokeState(RoleCokeStateType::Have);
    role.EnterDepartment(DepartmentType::Unkown);
    data.RoleEventBehaviourList.emplace_back();
    // Only the data is initialised again, not the whole role. Everything set above belongs to one
    // life and must be reset, except kind and sex, which this Init leaves as they are.
    data.Init(5, &role);
    EXPECT_EQ(data.ConfigID(), 5);
    EXPECT_TRUE(data.RoleEventBehaviourList.empty());
    EXPECT_FALSE(role.IsEnterDepartment());
    EXPECT_FALSE(data.IsCureFinish());
    EXPECT_EQ(data.RoleCokeState(), RoleCokeStateType::NoHave);
    EXPECT_EQ(data.RoleType(), RoleType::Patient) << "the kind is the kind's data to set";
    EXPECT_EQ(data.RoleSex(), RoleSex::Woman);
    // A value outside the enum is refused by an exception before anything is stored, so the state
    // below is still NoHave.
    EXPECT_THROW(data.SetRoleCokeState(static_cast<RoleCokeStateType>(3)), std::out_of_range);
    EXPECT_EQ(data.RoleCokeState(), RoleCokeStateType::NoHave);
}

TEST_F(CharacterTest, RouteCursorStopsOnTheLastPoint) {
    RoleBase& role = Spawn(1);
    RoleData& data = *role.GetRoleData();
    EXPECT_FALSE(data.IsEnd()) << "an empty route is not at its end";
    std::vector<engine::GameObject*> points;
    for (const char* name : {"reception", "clinic", "exit"}) {
        engine::GameObject& obj = engine::GameObject::Create(name);
        data.RoleEventBehaviourList.emplace_back(&obj.AddComponent<RoleEventBehaviour>());
        points.push_back(&obj);
    }
    // GetCurrent reads without moving, while GetNext moves first and then returns the point. The
    // index goes 0, 1, 2; a further GetNext returns null and leaves it at 2.
    EXPECT_EQ(&data.GetCurrent()->gameObject(), points[0]);
    EXPECT_EQ(&data.GetNext()->gameObject(), points[1]);
    EXPECT_EQ(&data.GetNext()->gameObject(), points[2]);
    EXPECT_TRUE(data.IsEnd());
    EXPECT_EQ(data.GetNext(), nullptr);
    EXPECT_EQ(data.Index(), 2) << "the cursor stays on the last point";
}

TEST_F(CharacterTest, RoomsEnteredAreASetAndShieldFromTheSpyAndTheReaper) {
    // The base brain answers no to both questions, which would hide the effect of the rooms. This
    // one agrees to everything, so a no can only come from the role's own check.
    struct Willing final : RoleAI {
        bool IsCanPersuade() const override { return true; }
        bool IsCanKilled() const override { return true; }
    };
    engine::GameObject& obj = engine::GameObject::Create("role");
    // The brain is added before the role is initialised, so that Init finds this one and the role
    // asks it.
    obj.AddComponent<Willing>();
    RoleBase& role = obj.AddComponent<RoleBase>();
    role.Init(3, 0);
    EXPECT_TRUE(role.IsCanPersuade());
    role.EnterDepartment(DepartmentType::Reception);
    // The reception is entered twice but left once. With a counter instead of a set, the character
    // would still be inside after the last exit and stay shielded for good.
    role.EnterDepartment(DepartmentType::Reception);
    role.EnterDepartment(DepartmentType::Pharmacy);
    role.ExitDepartment(DepartmentType::Reception);
    EXPECT_TRUE(role.IsEnterDepartment()) << "still inside the pharmacy";
    EXPECT_FALSE(role.IsCanPersuade());
    EXPECT_FALSE(role.IsCanKilled());
    role.ExitDepartment(DepartmentType::Pharmacy);
    EXPECT_FALSE(role.IsEnterDepartment()) << "entering twice and leaving once empties the set";
    EXPECT_TRUE(role.IsCanKilled());
}

TEST_F(CharacterTest, HandPropsHangOnTheirBonesAndGoBackToTheirPools) {
    RoleBase& role = Spawn(1);
    RoleData& data = *role.GetRoleData();
    role.ShowSpoon(true);
    // Kept in a Ref of its own, because the object has to be examined after the role has given it
    // up.
    engine::Ref<engine::GameObject> spoon(role.SpoonObj());
    ASSERT_TRUE(spoon);
    EXPECT_EQ(spoon->transform().parent(), role.RightHand());
    EXPECT_TRUE(spoon->activeSelf());
    EXPECT_TRUE(data.IsHaveSpoon());
    // The spoon leaves the hand altogether: it is switched off and hung under the pool's object.
    // The book below behaves differently and keeps its place on the left hand.
    role.ShowSpoon(false);
    EXPECT_FALSE(data.IsHaveSpoon());
    EXPECT_FALSE(spoon->activeSelf());
    EXPECT_EQ(spoon->transform().parent(), &PoolMgr::GetInstance().GetPoolGameObject()->transform());

    // Hiding a book that was never shown must neither create one nor set the flag.
    role.ShowBook(false);
    EXPECT_TRUE(role.CokeObjIsNull());
    EXPECT_FALSE(data.IsHaveBook());
    role.ShowBook(true);
    engine::Ref<engine::GameObject> book(role.BookObj());
    EXPECT_EQ(book->transform().parent(), role.LeftHand());
    role.ShowBook(false);
    EXPECT_EQ(book->transform().parent(), role.LeftHand()) << "the book stays attached, only hidden";
    EXPECT_FALSE(book->activeSelf());

    role.ShowEffectAngry();
    engine::Ref<engine::GameObject> angry(
        role.transform().Find("Fx_Angry") ? &role.transform().Find("Fx_Angry")->gameObject() : nullptr);
    // Shown a second time while the first is still there. The loop below counts the children of
    // that name, so a second copy would give 2.
    role.ShowEffectAngry();
    int shown = 0;
    for (const engine::Transform* child : role.transform().children())
        shown += child->gameObject().name() == angry->name();
    EXPECT_EQ(shown, 1) << "one angry effect however often it is shown";
    EXPECT_TRUE(role.IsShowAngry());
    role.HideEffectAngry();
    EXPECT_FALSE(role.IsShowAngry());
}

TEST_F(CharacterTest, RecycleEndsTheLifeAndNothingOfItReachesTheNext) {
    RoleBase& role = Spawn(1);
    int entered = 0;
    FSMState& machine = *role.GetRoleAI()->RootState();
    machine.AddState(std::make_unique<Base_CountedState>(entered));
    machine.UniRxAddObj(&role.gameObject());
    // Enter is deferred, and no frame is stepped before Recycle, so it is still pending when the
    // life ends.
    machine.ChangeState<Base_CountedState>();
    role.ShowPhone(true);
    role.Recycle();

    // The role may still be used here: recycling switches the object off and keeps it for reuse
    // instead of destroying it.
    engine::GameObject& obj = role.gameObject();
    EXPECT_FALSE(obj.activeSelf());
    EXPECT_FALSE(role.GetRoleData()->IsHavePhone());
    EXPECT_EQ(role.GetAnimator()->RoleAnimatorState(), RoleAnimatorState::Ani_Idle);
    EXPECT_FALSE(role.GetNavMeshAgent()->NavMeshAgent()->enabled());

    RoleBase& again = Spawn(2);
    EXPECT_EQ(&again, &role) << "the pool hands the same object out again";
    // Gives a leftover Enter the frames it would need. It is stepped only after the object is
    // active in its new life, where a stale Enter could do harm.
    StepFrames(2);
    EXPECT_EQ(entered, 0) << "the last life's pending Enter never runs";
}

TEST_F(CharacterTest, ACharacterTheCameraFollowsLeavesTheRegistryTwoSecondsLater) {
    RoleBase& role = Spawn(1);
    engine::GameObject& cameraObj = engine::GameObject::Create("MainCamera");
    MainCameraCtrl& camera = cameraObj.AddComponent<MainCameraCtrl>();
    GameMgr::GetInstance().MainCameraCtrl(&camera);
    // Being the camera's target is what selects the delayed way out.
    camera.CameraLookAtTransform(&role.transform());
    role.GetAnimator()->SetStage(RoleAnimatorState::Ani_Talk);
    role.Recycle();

    engine::GameObject& obj = role.gameObject();
    // The visible part of the ending does not wait: object, animator stage and navigation are
    // reset at once, and only the return to the pool is put off.
    EXPECT_FALSE(obj.activeSelf()) << "hidden at once";
    EXPECT_EQ(role.GetAnimator()->RoleAnimatorState(), RoleAnimatorState::Ani_Idle);
    EXPECT_FALSE(role.GetNavMeshAgent()->NavMeshAgent()->enabled());
    engine::Pools& pools = engine::Engine::Current().Service<engine::Pools>();
    EXPECT_TRUE(pools.IsSpawned(obj)) << "still out of its pool";
    // The two steps lie on either side of the limit: at 1.9 s the object is still out, at 2.1 s it
    // is back.
    StepSeconds(1.9);
    EXPECT_TRUE(pools.IsSpawned(obj));
    StepSeconds(0.2);
    EXPECT_FALSE(pools.IsSpawned(obj)) << "back in its pool 2 s later";
}

}  // namespace
