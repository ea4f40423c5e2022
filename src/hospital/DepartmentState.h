#pragma once
// What the overview shows of a department: locked, working, or with a broken treatment device.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class DepartmentState : int32_t {
    Unknown = 0,
    Locked = 1,
    Normal = 2,
    DeviceError = 3,
};

const engine::EnumTable<DepartmentState>& EnumNames(DepartmentState);
