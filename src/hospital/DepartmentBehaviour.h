#pragma once
// The click box of a department in the scene: the box trigger over the room that a tap hits, and
// that tells characters when they walk into or out of the room.

#include "engine/base/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "hospital/DepartmentType.h"

class DepartmentBehaviour : public engine::Component {
  public:
    // Takes the box and files the room with the department manager.
    void Awake() override;
    void Start() override;

    DepartmentType GetDepartmentType() const { return _departmentType; }
    engine::BoxCollider* DepartmentClickBox() const { return box.Get(); }

    engine::Ref<engine::BoxCollider> box;
    DepartmentType _departmentType = DepartmentType::Unkown;
};
