// The department components of the scene's rooms: the click box (filed with the manager, hit by a
// tap, telling characters they entered), the lock board's states and markers, the scene root's
// models, device animation and breakdown effects.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Tweens.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentLock.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/DoorCtrl.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/HospitalRecordFixture.h"

namespace {

// Each test gets a fresh scene object with the department data already set up; rooms are hung
// under it by Room, so the helpers work only after SetUp has run. The other helpers take the room
// that Room returned, which lets one test hold several rooms.
class DepartmentSceneTest : public HospitalRecordTest {
  protected:
    void SetUp() override {
        HospitalRecordTest::SetUp();
        // Set up before any room is made, so that cells, lock states and records are there when a
        // room's components start.
        data().InitDepartmentData();
        scene = &engine::GameObject::Create("scene1");
    }

    // The department's room as the scene holds it, its points filed with the scene's registry, the
    // room's first frame run.
    engine::GameObject& Room(DepartmentType type) {
        auto& assets = engine().Service<engine::Assets>();
        engine::GameObject& room =
            assets.Instantiate(*assets.Load("Rooms/" + engine::ToString(type)), &scene->transform());
        // Added with the first room only: later calls find the instance and keep it, so all rooms
        // of a test share one registry. It has to exist before the frame below, in which the
        // room's points are filed.
        if (!GameSceneEventTarget::GetInstance()) scene->AddComponent<GameSceneEventTarget>();
        StepFrames(1);
        return room;
    }
    DepartmentTransformMono& Root(engine::GameObject& room) {
        return *room.GetComponent<DepartmentTransformMono>();
    }
    DepartmentLock& LockBoard(engine::GameObject& room) {
        return *room.GetComponentInChildren<DepartmentLock>(true);
    }
    // Asks activeInHierarchy, so an object under a hidden parent counts as hidden even if its own
    // flag is set. A null pointer counts as not shown.
    static bool Shown(const engine::GameObject* obj) { return obj && obj->activeInHierarchy(); }

    // A department of the first hospital placed in an area.
    std::optional<DepartmentType> DepartmentInAnArea() {
        // Regions below 1 are passed over, as such departments lie in no area that could be
        // locked. The first match is returned, and callers must check for nullopt before they use
        // it.
        for (const DepartmentType type : data().GetAllDepartmentTypes())
            if (data().GetDepartmentCell(type)->region() >= 1) return type;
        return std::nullopt;
    }
    // Writes the record and sends no event. A board that was set earlier keeps showing what it
    // showed until one of its states is applied again or FinishUnlockRegion arrives. RegionDataDic
    // must already hold a value.
    void SetAreaOpen(int32_t area, bool open) {
        (*player().HospitalAllData().RegionDataDic)[area].IsUnLock = open;
    }

    engine::GameObject* scene = nullptr;
};

// Covers the box's three uses in turn: the manager finds the room through it, a downward ray hits
// it, and a character moving in and out of it has its list of entered departments updated.
TEST_F(DepartmentSceneTest, TheClickBoxIsFiledHitByATapAndTellsCharactersTheyEntered) {
    engine::GameObject& room = Room(DepartmentType::CosPlay);
    const DepartmentBehaviour& box = *room.GetComponent<DepartmentBehaviour>();
    ASSERT_NE(box.DepartmentClickBox(), nullptr);
    EXPECT_EQ(DepartmentMgr::GetInstance().GetDepartmentTransform(DepartmentType::CosPlay),
              &room.transform());

    // The camera's last ray, on the department layer, from above the room.
    const auto hit =
        engine::Physics::Raycast({room.transform().position() + engine::Vector3(0, 50, 0), {0, -1, 0}}, 500,
                                 engine::LayerMask::GetMask({"Department"}));
    // The ray starts 50 units above the room and goes straight down for at most 500. The mask
    // limits it to the Department layer, so floors or furniture on other layers cannot take the
    // hit.
    ASSERT_TRUE(hit);
    // The component is looked up on the very object that was hit, so the collider and the
    // DepartmentBehaviour must stay on the same object for taps to work.
    const auto* tapped = hit->gameObject()->GetComponent<DepartmentBehaviour>();
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->GetDepartmentType(), DepartmentType::CosPlay);

    auto* obj = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
    RoleBase& role = obj->AddComponent<RoleBase>();
    role.Init(1, 1001);
    // A spot well outside the room. A frame is run after each move because entering and leaving
    // are noticed while a frame runs, not when the position is set.
    role.transform().SetPosition({80, 0, 80});
    StepFrames(1);
    EXPECT_FALSE(role.IsEnterDepartment());
    role.transform().SetPosition(room.transform().position());
    StepFrames(1);
    EXPECT_TRUE(role.GetRoleData()->EnterDepartmentList.Contains(DepartmentType::CosPlay));
    role.transform().SetPosition({80, 0, 80});
    StepFrames(1);
    // Leaving must take the department off the list again; an entry left behind would keep the
    // character counted as inside.
    EXPECT_FALSE(role.IsEnterDepartment());
}

// What each state of the board shows, with its area open and locked.
TEST_F(DepartmentSceneTest, LockBoardStatesShowTheirMarkerAndRecycleTheOther) {
    const auto type = DepartmentInAnArea();
    ASSERT_TRUE(type);
    const int32_t area = data().GetDepartmentCell(*type)->region();
    engine::GameObject& room = Room(*type);
    DepartmentLock& board = LockBoard(room);
    // Without this check, the loop over the masks further down would pass on an empty list and
    // prove nothing.
    ASSERT_FALSE(board.maskObjects.empty());
    EXPECT_EQ(board.DepartmentLockType(), LockStateType::NULL_) << "until the manager sets it";
    ASSERT_NE(board.textMesh, nullptr);
    EXPECT_EQ(board.textMesh->text(), "New Clinic");

    // The operation is a pointer to a member function, so one loop body can drive all four state
    // methods and compare each with its expected markers and masks.
    struct Case {
        void (DepartmentLock::*op)();
        LockStateType state;
        bool lockMarker, canUnlockMarker, masks;
    };
    // The order matters, since each row starts from what the row before left. CanUnLock after Lock
    // has to swap the markers, Building has to drop the remaining one, and the second Lock has to
    // bring a marker back from nothing.
    const Case cases[] = {
        {&DepartmentLock::Lock, LockStateType::Lock, true, false, true},
        {&DepartmentLock::CanUnLock, LockStateType::CanUnLock, false, true, true},
        {&DepartmentLock::Building, LockStateType::Building, false, false, false},
        {&DepartmentLock::Lock, LockStateType::Lock, true, false, true},
        {&DepartmentLock::UnLock, LockStateType::UnLock, false, false, false},
    };
    for (const bool areaOpen : {true, false}) {
        // Set before the operations, because the board looks at the area when a state is applied.
        // The second pass starts from the UnLock state that ended the first.
        SetAreaOpen(area, areaOpen);
        for (const Case& c : cases) {
            const std::string what =
                engine::ToString(c.state) + (areaOpen ? " (area open)" : " (area locked)");
            (board.*c.op)();
            EXPECT_EQ(board.DepartmentLockType(), c.state) << what;
            // Which marker exists depends on the state alone; the area decides only whether it is
            // visible. Lock in a locked area therefore still gives a non-null unlockObj, but an
            // inactive one.
            EXPECT_EQ(board.unlockObj != nullptr, c.lockMarker) << what;
            EXPECT_EQ(board.canUnLockObj != nullptr, c.canUnlockMarker) << what;
            // Building and UnLock have neither marker, so this comes out null for them and the
            // checks of parent, scale and visibility are skipped.
            engine::GameObject* marker = c.lockMarker ? board.unlockObj.Get() : board.canUnLockObj.Get();
            if (marker) {
                EXPECT_EQ(marker->activeSelf(), areaOpen) << what;
                EXPECT_EQ(marker->transform().parent(), &board.transform());
                const float scale = data().GetDepartmentCell(*type)->unlockScale();
                EXPECT_EQ(marker->transform().localScale(), engine::Vector3(scale, scale, scale));
            }
            // Masks need both conditions: in state Lock they show while the area is open and are
            // hidden while it is locked.
            for (const auto& mask : board.maskObjects)
                EXPECT_EQ(mask->activeSelf(), c.masks && areaOpen) << what << " " << mask->name();
        }
    }
}

// The board reads its state from the manager's departmentLockStates when a currency event arrives.
// The test writes that table directly, so the amounts sent with the events do not affect the
// result.
TEST_F(DepartmentSceneTest, LockBoardFollowsCurrencyChangesButNeverOpensTheRoomItself) {
    const DepartmentType type = DepartmentType::Poor;
    engine::GameObject& room = Room(type);
    DepartmentLock& board = LockBoard(room);
    auto& states = DepartmentMgr::GetInstance().departmentLockStates;
    board.Lock();
    // Kept as a raw pointer because board.unlockObj becomes null at the change. The marker is
    // recycled and not destroyed, so its active flag can still be read afterwards.
    engine::GameObject* lockMarker = board.unlockObj.Get();

    states[type] = LockStateType::CanUnLock;
    QEventSystem::SendEvent(GameEvent::GoldChanged, {engine::Value(100)});
    EXPECT_EQ(board.DepartmentLockType(), LockStateType::CanUnLock);
    EXPECT_EQ(board.unlockObj, nullptr);
    ASSERT_NE(board.canUnLockObj, nullptr);
    EXPECT_FALSE(lockMarker->activeSelf()) << "the lock marker went back to its pool";

    states[type] = LockStateType::Building;
    QEventSystem::SendEvent(GameEvent::DiamondChanged, {engine::Value(1)});
    EXPECT_EQ(board.DepartmentLockType(), LockStateType::Building);
    // UnLock is the one state the board must not take over from a currency event. It stays on
    // Building although the manager's table already says UnLock.
    states[type] = LockStateType::UnLock;
    QEventSystem::SendEvent(GameEvent::GoldChanged, {engine::Value(1)});
    EXPECT_EQ(board.DepartmentLockType(), LockStateType::Building) << "the countdown opens the room";
}

TEST_F(DepartmentSceneTest, AnAreaOpeningShowsWhatItsLockBoardHid) {
    const auto type = DepartmentInAnArea();
    ASSERT_TRUE(type);
    const int32_t area = data().GetDepartmentCell(*type)->region();
    SetAreaOpen(area, false);
    engine::GameObject& room = Room(*type);
    DepartmentLock& board = LockBoard(room);
    // The manager's entry and the board are put in the same state, so the event is tested for
    // showing hidden objects and not for changing the state.
    DepartmentMgr::GetInstance().departmentLockStates[*type] = LockStateType::CanUnLock;
    board.CanUnLock();
    ASSERT_FALSE(board.canUnLockObj->activeSelf());

    SetAreaOpen(area, true);
    // The record already says the area is open, yet the event names area + 1. The board must
    // compare the number in the event with its own area and stay hidden.
    QEventSystem::SendEvent(GameEvent::FinishUnlockRegion, {engine::Value(area + 1)});
    EXPECT_FALSE(board.canUnLockObj->activeSelf()) << "another area";
    QEventSystem::SendEvent(GameEvent::FinishUnlockRegion, {engine::Value(area)});
    EXPECT_TRUE(board.canUnLockObj->activeSelf());
    for (const auto& mask : board.maskObjects)
        EXPECT_TRUE(mask->activeSelf()) << mask->name();
}

TEST_F(DepartmentSceneTest, TheSceneRootSwapsItsLockedAndOpenModels) {
    engine::GameObject& room = Room(DepartmentType::Poor);
    DepartmentTransformMono& root = Root(room);
    ASSERT_NE(root.LockObj(), nullptr);
    ASSERT_NE(root.UnlockObj(), nullptr);
    EXPECT_EQ(root.LockObj()->name(), room.name() + "_lock");
    // Fetched while the room is as loaded, to stand for the children that are neither model. The
    // checks below read its own active flag, so the root has to switch such children directly.
    const engine::GameObject& door = room.GetComponentInChildren<DoorCtrl>(true)->gameObject();

    root.Lock();
    EXPECT_TRUE(Shown(root.LockObj()));
    EXPECT_FALSE(Shown(root.UnlockObj()));
    EXPECT_FALSE(door.activeSelf()) << "the room's other children go with the open model";
    root.Unlock();
    EXPECT_FALSE(Shown(root.LockObj()));
    EXPECT_TRUE(Shown(root.UnlockObj()));
    EXPECT_TRUE(door.activeSelf());
}

// A treatment on a device: the action at the end of its clip (or 5 s later without an animation),
// its effects while it runs, and the device back at rest unless it is a zombie device.
TEST_F(DepartmentSceneTest, DeviceAnimationStartsAndStops) {
    // endsAfter is in seconds from the start of the treatment. actionAfterEnd is compared only for
    // animated cases, so its value in the still case has no effect.
    struct Case {
        DepartmentType department;
        bool animated;
        double endsAfter;
        int32_t actionAfterEnd;
    };
    for (const Case& c :
         {Case{DepartmentType::CosPlay, false, 5.0, 0}, Case{DepartmentType::CosPlay, true, 2.0, 0},
          Case{DepartmentType::Zombie, true, 2.0, 1}}) {
        const std::string what = engine::ToString(c.department) + (c.animated ? " animated" : " still");
        engine::GameObject& room = Room(c.department);
        DepartmentTransformMono& root = Root(room);
        root.MDepartmentType = c.department;
        // This first Init binds the devices, so that CureDevice can hand one out. The animator and
        // the smoke are then added to that device, and the second Init below picks them up.
        root.Init();
        ASSERT_GE(root.CureDeviceCount(), 1);
        engine::Transform& device = *root.CureDevice(1);
        // Devices are numbered from 1 to CureDeviceCount, so both 0 and the number after the last
        // must give null.
        EXPECT_EQ(root.CureDevice(0), nullptr);
        EXPECT_EQ(root.CureDevice(root.CureDeviceCount() + 1), nullptr);
        engine::Animator* animator = nullptr;
        if (c.animated) {
            animator = &device.gameObject().AddComponent<engine::Animator>();
            animator->runtimeAnimatorController(
                engine::AnimationLibrary::Get().LoadController("Anim/Role/Injector"));
        }
        auto& smoke = engine::GameObject::Create("smoke", &device).AddComponent<engine::ParticleSystem>();
        root.Init();  // binds the device's animation and effects as they now are
        StepFrames(1);

        int calls = 0;
        DepartmentMgr::GetInstance().DepartmentPlayCureAni(
            c.department, 1, [&] { ++calls; }, 1);
        EXPECT_TRUE(smoke.isPlaying()) << what;
        if (animator) {
            EXPECT_EQ(animator->GetInteger("Action"), 1) << what;
        }
        // Stops 0.1 s before the end and then goes 0.1 s past it. For a clip of 2 s, there is no
        // call at 1.9 s and one call at 2.1 s.
        StepSeconds(c.endsAfter - 0.1);
        EXPECT_EQ(calls, 0) << what;
        StepSeconds(0.2);
        EXPECT_EQ(calls, 1) << what;
        EXPECT_FALSE(smoke.gameObject().activeSelf()) << what << ": effects off at the end";
        if (animator) {
            EXPECT_EQ(animator->GetInteger("Action"), c.actionAfterEnd) << what;
            // For the zombie device this is what brings Action from 1 back to 0; for CosPlay it is
            // already 0 and must stay so.
            DepartmentMgr::GetInstance().DepartmentStopCureAni(c.department, 1);
            EXPECT_EQ(animator->GetInteger("Action"), 0) << what;
        }
        // Longer than the 5 s wait used without an animation, so a timer still running beside the
        // clip would show up as a second call.
        StepSeconds(6);
        EXPECT_EQ(calls, 1) << what << ": once";
        // CosPlay comes twice in the table. The old room is destroyed at once and the manager's
        // table emptied, so the next case cannot be answered by the root of the previous one.
        engine::DestroyImmediate(&room);
        DepartmentMgr::GetInstance().departmentTransformDic.Clear();
    }
}

TEST_F(DepartmentSceneTest, BreakdownEffectsShowFromTheBreakdownToTheRepair) {
    const DepartmentType type = DepartmentType::CosPlay;
    engine::GameObject& room = Room(type);
    DepartmentTransformMono& root = Root(room);
    root.Init();
    const auto* points =
        GameSceneEventTarget::GetInstance()->GetDepartmentErrorEffectEventBehaviours(1, type);
    ASSERT_TRUE(points && !points->empty());

    const auto broken = [&](DepartmentType department) {
        QEventSystem::SendEvent(GameEvent::DepartmentDeviceError,
                                {engine::Value(department), engine::Value(1)});
    };
    // The middle value is the handyman's config id, and the device number comes last. In
    // DepartmentDeviceError the device number comes second.
    const auto fixed = [&](DepartmentType department) {
        QEventSystem::SendEvent(GameEvent::FinishFixDepartmentDevice,
                                {engine::Value(department), engine::Value(1001), engine::Value(1)});
    };
    broken(DepartmentType::Poor);
    EXPECT_EQ(root.ErrorEffects(1), nullptr) << "another department's breakdown";
    broken(type);
    ASSERT_NE(root.ErrorEffects(1), nullptr);
    // Copied by value, because the root's own list is gone after the repair, while the effects are
    // checked once more at the end.
    const std::vector<engine::Ref<engine::GameObject>> effects = *root.ErrorEffects(1);
    ASSERT_EQ(effects.size(), points->size());
    // There is one effect per point, in the order of the points, so the same index can be used for
    // both lists.
    for (size_t i = 0; i < effects.size(); ++i) {
        const RoleEventBehaviour& point = *(*points)[i];
        const std::string expected =
            point.DepartmentErrorEffectType() == DepartmentErrorEffectType::Fog ? "Fx_HeiYan" : "Fx_XiuLi";
        EXPECT_EQ(effects[i]->name(), expected);
        EXPECT_EQ(effects[i]->transform().parent(), room.transform().parent());
        EXPECT_NEAR(glm::distance(effects[i]->transform().position(), point.transform().position()), 0, 1e-4);
    }
    broken(type);
    EXPECT_EQ(root.ErrorEffects(1)->size(), effects.size()) << "a second breakdown adds none";
    // An event without arguments must change nothing. The effects are still expected after it,
    // when another department's repair is sent.
    QEventSystem::SendEvent(GameEvent::DepartmentDeviceError, {});

    fixed(DepartmentType::Poor);
    EXPECT_NE(root.ErrorEffects(1), nullptr) << "another department's repair";
    fixed(type);
    EXPECT_EQ(root.ErrorEffects(1), nullptr);
    for (const auto& effect : effects)
        EXPECT_FALSE(effect->activeSelf()) << "back in its pool";
}

// Click box, lock board, scene root and door wait for events: none of them is visited per frame,
// and a door that has closed leaves no move running.
TEST_F(DepartmentSceneTest, AnIdleRoomCostsNothingPerFrame) {
    Room(DepartmentType::Poor);  // the scene's registry and its first room
    // Counted after the first room, which brings the registry with it, so any rise after the
    // second room would come from that room's own components.
    const size_t updates = engine().UpdatedComponentCount(false);
    const size_t lateUpdates = engine().UpdatedComponentCount(true);
    engine::GameObject& room = Room(DepartmentType::CosPlay);
    EXPECT_EQ(engine().UpdatedComponentCount(false), updates);
    EXPECT_EQ(engine().UpdatedComponentCount(true), lateUpdates);

    DoorCtrl& door = *room.GetComponentInChildren<DoorCtrl>();
    // The door is told to close before its opening has had a frame to run. After 0.3 s neither
    // wing may have a tween left.
    door.Enter();
    door.Exit();
    StepSeconds(0.3);
    EXPECT_EQ(engine::tweens::TweenCount(*door.leftDoor), 0);
    EXPECT_EQ(engine::tweens::TweenCount(*door.rightDoor), 0);
}

}  // namespace
