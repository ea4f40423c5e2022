#pragma once
// One interaction point of the hospital scene: a place with a facing where a character is placed,
// stands, queues, sits, works, is treated or is removed. The level's designer sets its kind,
// department, sex, index, area and unlock object; the scene-point registry collects it.

#include <cstdint>
#include <string>

#include "characters/RoleSex.h"
#include "characters/RoleType.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "hospital/DepartmentErrorEffectType.h"
#include "hospital/DepartmentType.h"
#include "hospital/SceneEventType.h"

class RoleEventBehaviour : public engine::Component {
  public:
    static void RegisterComponentType();

    // Where the point stood when it was created; later moves of its object are not followed.
    void Awake() override;
    // A second after the first frame the point looks for its unlock object once, so that a
    // missing one shows in the log early rather than on the first character's visit.
    void Start() override;

    const engine::Vector3& Pos() const { return pos; }
    const engine::Vector3& Orientation() const { return orientation; }
    const engine::Vector3& OrientationLeft() const { return orientationLeft; }
    const engine::Vector3& OrientationRight() const { return orientationRight; }
    SceneEventType GetSceneEventType() const { return sceneEventType; }
    DepartmentType GetDepartmentType() const { return departmentType; }
    void SetDepartmentType(DepartmentType type) { departmentType = type; }
    ::RoleSex RoleSex() const { return roleSex; }
    ::RoleType RoleType() const { return roleType; }
    int32_t Index() const { return index; }
    ::DepartmentErrorEffectType DepartmentErrorEffectType() const { return departmentErrorEffectType; }
    const std::string& UnLockObjName() const { return unLockObjName; }
    int32_t Region() const { return region; }

    // Usable: the unlock object, when one is named and found, is active; else the area's object
    // is active (no area: always). Usable is not free: the registry's pools keep who holds it.
    bool IsCanUseEvent();
    // The object named by unLockObjName below the point's department (for the dean's office also
    // below its area's public object); remembered once found, looked for again until then.
    engine::GameObject* GetUnLockObj();

    float Radius = 0.7f;
    SceneEventType sceneEventType = SceneEventType::birth;
    DepartmentType departmentType = DepartmentType::Unkown;
    ::RoleSex roleSex = ::RoleSex::Null;
    ::DepartmentErrorEffectType departmentErrorEffectType = ::DepartmentErrorEffectType::Fog;
    ::RoleType roleType = ::RoleType::NULL_;
    int32_t index = 0;
    std::string unLockObjName;
    int32_t region = 0;

  private:
    std::string WhereInScene() const;

    engine::Ref<engine::GameObject> unLockObj;
    engine::Vector3 pos{0, 0, 0};
    engine::Vector3 orientation{0, 0, 1};
    engine::Vector3 orientationLeft{-1, 0, 0};
    engine::Vector3 orientationRight{1, 0, 0};
};
