#pragma once
// The saved state of one hospital: its departments and areas, stars and penalty count, and the
// cool-downs of the spy and the grim reaper.

#include <cstdint>
#include <optional>

#include "engine/base/Dictionary.h"
#include "hospital/DepartmentData.h"
#include "hospital/DepartmentType.h"
#include "hospital/RegionData.h"
#include "progression/RandMissionData.h"

struct HospitalData {
    // Absent until the department and area data managers create them.
    std::optional<engine::Dictionary<DepartmentType, DepartmentData>> DepartmentDataDic;
    std::optional<engine::Dictionary<int32_t, RegionData>> RegionDataDic;  // by area number
    int32_t Star = 0;                                                      // 0 to 3
    int32_t ReduceRevenuesCount = 0;  // revenue penalties since the last reset
    int64_t LastSpyTime = 0;
    int64_t LastDeathTime = 0;
    // Stored and read back; nothing reads them.
    int32_t clean = 5000;
    int32_t happy = 5000;
    std::optional<RandMissionData> randMission;
    int32_t playerLv = 1;
    int64_t playerExp = 0;
};
