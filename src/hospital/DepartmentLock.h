#pragma once
// The lock marker of a department in the scene: the sign over a room that is not open yet, with
// its mask objects and its 3D text among its children.

#include <vector>

#include "engine/base/Ref.h"
#include "hospital/DepartmentType.h"
#include "hospital/LockBase.h"
#include "hospital/LockStateType.h"

class DepartmentLock : public LockBase {
  public:
    DepartmentType _departmentType = DepartmentType::Unkown;
    std::vector<engine::Ref<engine::GameObject>> maskObjects;
    LockStateType departmentLockType = LockStateType::NULL_;
};
