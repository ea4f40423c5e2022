#pragma once
// One mission of the daily or weekly list.

#include <cstdint>
#include <string>

#include "progression/MissionState.h"

struct MissionItem {
    std::string id;         // the mission row's key
    int32_t condition = 0;  // the target
    int32_t count = 0;      // progress; may end above the target
    MissionState state = MissionState::UnFinished;
};
