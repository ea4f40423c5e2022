#pragma once
// The click box of a department in the scene.

#include "engine/scene/Component.h"
#include "hospital/DepartmentType.h"

class DepartmentBehaviour : public engine::Component {
  public:
    DepartmentType GetDepartmentType() const { return departmentType; }

    DepartmentType departmentType = DepartmentType::Unkown;
};
