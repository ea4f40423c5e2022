#pragma once
// The state of a mission: target reached and reward waiting, running, or claimed.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class MissionState : int32_t {
    Acceptable = 1,
    UnFinished = 2,
    Accepted = 3,
};

const engine::EnumTable<MissionState>& EnumNames(MissionState);
