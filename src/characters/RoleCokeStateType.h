#pragma once
// Whether a character holds a cola: none, a full can, an empty can.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class RoleCokeStateType : int32_t {
    NoHave = 0,
    Have = 1,
    Drunk = 2,
};

const engine::EnumTable<RoleCokeStateType>& EnumNames(RoleCokeStateType);
