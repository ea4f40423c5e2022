#pragma once
// The values of the ghost animator's "Action" parameter, one per clip of the ghost.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class GhostAnimatorType : int32_t {
    AIdle = 0,
    Move = 1,
    Scare = 2,
    Laugh = 3,
    Run = 4,
    Die = 5,
    Beaten = 6,
    Faint = 7,
    Awake = 8,
};

const engine::EnumTable<GhostAnimatorType>& EnumNames(GhostAnimatorType);
