#pragma once
// The needs a state bar over a character shows filling or draining.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class AddStateType : int32_t {
    AddPhysical = 0,
    AddCleaner = 1,
    AddHappy = 2,
    AddFoot = 3,
};

const engine::EnumTable<AddStateType>& EnumNames(AddStateType);
