#pragma once
// The single random mission. A new record has every member 0 or none; state 0 is no MissionState.

#include <cstdint>

#include "engine/base/Value.h"
#include "progression/MissionState.h"
#include "progression/RandMissionType.h"

struct RandMissionData {
    int32_t condition = 0;
    int32_t count = 0;
    RandMissionType type = RandMissionType::Unkonwn;
    // For UpgradeDepart the target department as a number; it comes back from the save as a
    // 64-bit integer, so readers go through its text.
    engine::Value param;
    MissionState state = static_cast<MissionState>(0);
};
