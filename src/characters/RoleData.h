#pragma once
// What every character carries: its row, its kind and the department it belongs to.

#include <cstdint>

#include "characters/RoleType.h"
#include "hospital/DepartmentType.h"

struct RoleData {
    int32_t ConfigID = 0;
    ::RoleType RoleType = ::RoleType::Unkonwn;
    DepartmentType BelongDepartmentType = DepartmentType::Unkown;
};
