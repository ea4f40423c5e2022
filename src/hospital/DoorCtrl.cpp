/*
 * Two separate paths drive a door. Trigger events keep a list of the characters inside, whose
 * count starts the opening and closing tweens. Game events, and the first Start, schedule a later
 * check that switches the whole object on or off from the state of the room, its area and an
 * optional linked object. Awake registers for the events, while Start finds the moving parts and
 * the trigger, so the tweens depend on Start having run.
 */
#include "hospital/DoorCtrl.h"

#include <algorithm>

#include "characters/RoleBase.h"
#include "core/GameEvent.h"
#include "data/FurnitureDataMgr.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentLock.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionDataMgr.h"

namespace {
// Empty text is blank too, since the search then finds nothing and returns npos.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
}  // namespace

void DoorCtrl::Awake() {
    if (departmentType != ::DepartmentType::Unkown)
        DepartmentMgr::GetInstance().RegisterDepartmentDoor(departmentType, this);
    // Only a door tied to a named object needs to hear of furniture changes.
    if (!IsBlank(unLockObjName))
        QEventSystem::RegisterEvent(GameEvent::DepartmentUpdate, this, &DoorCtrl::OnDepartmentUpdate);
    QEventSystem::RegisterEvent(GameEvent::FinishUnlockRegion, this, &DoorCtrl::OnFinishUnlockRegion);
}

void DoorCtrl::Start() {
    boxCollider =
        engine::Ref<engine::BoxCollider>(gameObject().GetComponentInChildren<engine::BoxCollider>(true));
    leftDoor = engine::Ref<engine::Transform>(transform().Find("Left"));
    rightDoor = engine::Ref<engine::Transform>(transform().Find("Right"));
    // With neither leaf present the door swings as one piece, turning the parent of the first mesh
    // found, inactive children included.
    if (!leftDoor && !rightDoor) {
        const auto* mesh = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
        door = engine::Ref<engine::Transform>(mesh ? mesh->transform().parent() : nullptr);
    } else {
        // The positions at Start are taken as the closed ones: Open offsets from them and Close
        // returns to them.
        if (leftDoor) leftPos = leftDoor->localPosition();
        if (rightDoor) rightPos = rightDoor->localPosition();
    }
    if (engine::BoxCollider* trigger = boxCollider.Get()) {
        // The callbacks hold a Ref instead of a bare this, and test it before use, so a destroyed
        // door is not called.
        const engine::Ref<DoorCtrl> self(this);
        const engine::Ref<engine::GameObject> owner(&gameObject());
        trigger->SubscribeTriggerEnter(
            [self](engine::Collider& other) {
                RoleBase* role = other.gameObject().GetComponent<RoleBase>();
                if (role && self) self->RoleEnter(*role);
            },
            owner);
        trigger->SubscribeTriggerExit(
            [self](engine::Collider& other) {
                RoleBase* role = other.gameObject().GetComponent<RoleBase>();
                if (role && self) self->RoleExit(*role);
            },
            owner);
    }
    ExamineNextFrames(1);
}

void DoorCtrl::RoleEnter(RoleBase& role) {
    ForgetGone();
    engine::GameObject* obj = &role.gameObject();
    // A second enter by a character already listed must not count twice, or one exit would leave
    // the count above zero.
    if (std::find(inside.begin(), inside.end(), obj) != inside.end()) return;
    inside.emplace_back(obj);
    Enter();
}

// Only a listed character lowers the count, so an exit without a matching enter changes nothing.
void DoorCtrl::RoleExit(RoleBase& role) {
    const auto it = std::find(inside.begin(), inside.end(), &role.gameObject());
    if (it != inside.end()) {
        inside.erase(it);
        Exit();
    }
    ForgetGone();
}

// Each lost entry goes through Exit, which keeps roleNum in step with the list. If the last one is
// dropped during RoleEnter, the door starts to close and the Enter that follows opens it again.
void DoorCtrl::ForgetGone() {
    for (auto it = inside.begin(); it != inside.end();) {
        if (*it) {
            ++it;
            continue;
        }
        it = inside.erase(it);
        Exit();
    }
}

void DoorCtrl::Enter() {
    roleNum += 1;
    if (!IsOpen) Open();
}

// Closing happens only on the step from 1 to 0: going from 2 to 1 leaves the door open, and a call
// at 0 stays at 0 without closing.
void DoorCtrl::Exit() {
    const int32_t before = roleNum;
    roleNum = std::max(0, roleNum - 1);
    if (before == 1 && IsOpen) Close();
}

void DoorCtrl::Open() {
    if (!leftDoor) {
        door_tween.Kill();
        if (engine::Transform* pivot = door.Get()) {
            const float angle = OpenOrientation == OpenDoorOrientation::RIGHT ? 90.0f : -90.0f;
            door_tween = engine::tweens::LocalRotate(*pivot, engine::Vector3(0, angle, 0), kMoveSeconds);
        }
    } else {
        // Running tweens are stopped first, so that a reversal midway starts from where the leaves
        // are and no two tweens pull on one leaf.
        left_tween.Kill();
        right_tween.Kill();
        left_tween = engine::tweens::LocalMoveX(*leftDoor, leftPos.x + 1, kMoveSeconds);
        if (rightDoor) right_tween = engine::tweens::LocalMoveX(*rightDoor, rightPos.x - 1, kMoveSeconds);
    }
    // Set when the movement starts, not when it ends, so a character leaving within the 0.2
    // seconds can already turn the door back.
    IsOpen = true;
}

void DoorCtrl::Close() {
    if (!leftDoor) {
        door_tween.Kill();
        if (engine::Transform* pivot = door.Get())
            door_tween = engine::tweens::LocalRotate(*pivot, engine::Vector3(0, 0, 0), kMoveSeconds);
    } else {
        left_tween.Kill();
        right_tween.Kill();
        left_tween = engine::tweens::LocalMoveX(*leftDoor, leftPos.x, kMoveSeconds);
        if (rightDoor) right_tween = engine::tweens::LocalMoveX(*rightDoor, rightPos.x, kMoveSeconds);
    }
    IsOpen = false;
}

bool DoorCtrl::IsCanShow() {
    // A department without an area counts as open. Otherwise the number found is kept in regionID,
    // and later calls skip the lookup.
    if (regionID < 1 && !ResolveRegionID()) return true;
    return RegionDataMgr::GetInstance().IsUnlock(regionID);
}

bool DoorCtrl::ResolveRegionID() {
    const auto row = DepartmentDataMgr::GetInstance().GetDepartmentCell(departmentType);
    regionID = row ? row->region() : -1;
    return regionID >= 1;
}

void DoorCtrl::ExamineUnLock() {
    // The linked object is looked up until found and then kept. While the room or the child is
    // missing, unLockObj stays null and does not hide the door.
    if (!IsBlank(unLockObjName) && !unLockObj) {
        if (engine::GameObject* room = DepartmentMgr::GetInstance().GetDepartmentByType(departmentType))
            if (engine::Transform* found = room->transform().Find(unLockObjName))
                unLockObj = engine::Ref<engine::GameObject>(&found->gameObject());
    }
    // An inactive linked object or a shut room hides the door even when its area is unlocked; the
    // area decides only after both have passed.
    if ((unLockObj && !unLockObj->activeSelf()) || IsRoomShut())
        gameObject().SetActive(false);
    else
        gameObject().SetActive(IsCanShow());
}

// The department manager hides the doors of a room that is locked, offered or being built; its
// area opening does not show them.
bool DoorCtrl::IsRoomShut() const {
    const DepartmentLock* lock = DepartmentMgr::GetInstance().GetDepartmentLock(departmentType);
    // A department without a lock is not shut.
    if (!lock) return false;
    const LockStateType state = lock->DepartmentLockType();
    return state == LockStateType::Lock || state == LockStateType::CanUnLock ||
           state == LockStateType::Building;
}

void DoorCtrl::OnDepartmentUpdate(int32_t, const QEventSystem::Args& param) {
    // The arguments are department, furniture type and level, and only level 1 matters here. The
    // size test comes first because the others index into the list.
    if (param.size() < 3 || !param[0].IsEnum() || param[2].AsInt() != 1) return;
    const auto department = param[0].AsEnum<::DepartmentType>();
    if (department != departmentType) return;
    const FurnitureDataCell first =
        FurnitureDataMgr::GetInstance().GetDepartmentFurnitureLevelupCell(department, param[1].AsInt(), 1);
    // The row's model must equal unLockObjName exactly, so other furniture of the same department
    // triggers no check.
    if (!IsBlank(first.name()) && first.model() == unLockObjName) ExamineNextFrames(1);
}

void DoorCtrl::OnFinishUnlockRegion(int32_t, const QEventSystem::Args& param) {
    // A door hidden before its first frame (its room not open at the start) has not looked its
    // area up yet.
    if (regionID < 1) ResolveRegionID();
    if (!param.empty() && param[0].AsInt() == regionID) ExamineNextFrames(5);
}

// The check reads the state when it runs, not when it was asked for, so several pending requests
// simply repeat it. The Ref turns a request that outlives the door into a no-op.
void DoorCtrl::ExamineNextFrames(int64_t frames) {
    const engine::Ref<DoorCtrl> self(this);
    engine::Scheduler::Get().FramesLater(frames,
                                         [self] {
                                             if (DoorCtrl* ctrl = self.Get()) ctrl->ExamineUnLock();
                                         },
                                         {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}
