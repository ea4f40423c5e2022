#pragma once
// A department door: it opens while characters pass through its trigger and is hidden while its
// area is locked or while the furniture it belongs to has not been bought. An idle door costs
// nothing per frame: it moves only on trigger events, with tweens.

#include <cstdint>
#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "hospital/DepartmentType.h"

enum class OpenDoorOrientation : int32_t {
    LEFT = 0,
    RIGHT = 1,
};

inline const engine::EnumTable<OpenDoorOrientation>& EnumNames(OpenDoorOrientation) {
    using enum OpenDoorOrientation;
    static const engine::EnumTable<OpenDoorOrientation> table{"OpenDoorOrientation",
                                                              {{LEFT, "LEFT"}, {RIGHT, "RIGHT"}}};
    return table;
}

class RoleBase;

class DoorCtrl : public engine::Component {
  public:
    static constexpr float kMoveSeconds = 0.2f;

    void Awake() override;
    void Start() override;

    ::DepartmentType DepartmentType() const { return departmentType; }
    // The door's area is open (or it has none); looks the area up on first use.
    bool IsCanShow();
    void ExamineUnLock();
    void Enter();
    void Exit();
    void Open();
    void Close();
    // The characters inside the trigger.
    int32_t RoleNum() const { return roleNum; }

    virtual void OnDepartmentUpdate(int32_t key, const QEventSystem::Args& param);
    void OnFinishUnlockRegion(int32_t key, const QEventSystem::Args& param);

    OpenDoorOrientation OpenOrientation = OpenDoorOrientation::RIGHT;
    ::DepartmentType departmentType = ::DepartmentType::Unkown;
    std::string unLockObjName;
    int32_t regionID = -1;
    engine::Ref<engine::GameObject> unLockObj;
    engine::Ref<engine::BoxCollider> boxCollider;
    int32_t roleNum = 0;
    engine::Tween left_tween;
    engine::Tween right_tween;
    engine::Tween door_tween;
    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;
    engine::Vector3 leftPos{0, 0, 0};
    engine::Vector3 rightPos{0, 0, 0};
    engine::Ref<engine::Transform> door;
    bool IsOpen = false;

  private:
    // Counting characters, not colliders, keeps anything else that passes from holding the door
    // open. A character going back to its pool inside the trigger leaves it as it is deactivated.
    void RoleEnter(RoleBase& role);
    void RoleExit(RoleBase& role);
    // Drops characters destroyed since they entered; closes when none is left.
    void ForgetGone();
    void ExamineNextFrames(int64_t frames);
    bool IsRoomShut() const;
    // The area of the department's row; false when it has none (-1 without a row).
    bool ResolveRegionID();

    std::vector<engine::Ref<engine::GameObject>> inside;
};
