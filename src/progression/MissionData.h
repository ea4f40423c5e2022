#pragma once
// The daily and weekly missions of the save record.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "progression/MissionItem.h"

struct MissionData {
    int64_t lastResetTime = engine::DateTime::Now().Ticks();  // local ticks of the last deal
    int32_t dailyExp = 0;
    std::vector<std::string> dailyBoxes;  // claimed reward boxes of today
    std::vector<MissionItem> dailyMission;
    int32_t weeklyExp = 0;
    std::vector<std::string> weeklyBoxes;
    std::vector<MissionItem> weeklyMission;
};
