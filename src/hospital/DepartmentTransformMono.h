#pragma once
// The scene root of a department: its room model, with the open model (named as the object) and
// the locked model (the name + "_lock") and the cure devices among its children.

#include "engine/scene/Component.h"
#include "hospital/DepartmentType.h"

class DepartmentTransformMono : public engine::Component {
  public:
    // Files the room with the department manager (a room whose department is not set yet waits
    // for the department set-up).
    void Awake() override;

    DepartmentType MDepartmentType = DepartmentType::Unkown;
};
