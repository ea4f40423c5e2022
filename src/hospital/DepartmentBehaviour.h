#pragma once
// The click box of a department in the scene: the box trigger over the room that a tap hits.

#include "engine/scene/Component.h"
#include "hospital/DepartmentType.h"

class DepartmentBehaviour : public engine::Component {
  public:
    DepartmentType GetDepartmentType() const { return _departmentType; }

    DepartmentType _departmentType = DepartmentType::Unkown;
};
