#pragma once
// The lock state of a department.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class LockStateType : int32_t {
    Lock = 0,
    UnLock = 1,
    CanUnLock = 2,
    Building = 3,
    NULL_ = 4,
};

const engine::EnumTable<LockStateType>& EnumNames(LockStateType);
