#pragma once
// The saved record of one department: furniture owned, hired staff, broken and owned treatment
// devices (numbered from 1) and the build timer in whole Unix seconds. A null container reads as
// empty.

#include <cstdint>
#include <optional>
#include <string>

#include "characters/RoleType.h"
#include "engine/base/Dictionary.h"

struct DepartmentData {
    std::optional<std::string> ConfigID;                                // the department row's key
    std::optional<engine::Dictionary<int32_t, int32_t>> FurnitureData;  // furniture type -> level owned
    bool UnLock = false;
    std::optional<engine::HashSet<int32_t>> IsError;  // broken treatment devices
    // Role -> staff slot -> staff id.
    std::optional<engine::Dictionary<RoleType, engine::Dictionary<int32_t, int32_t>>> RoleDic;
    std::optional<engine::HashSet<int32_t>> UnlockCureDeviceIndex;  // owned treatment devices
    int64_t StartUnLockTime = 0;                                    // 0: the build never started
    int64_t UnLockTime = 0;  // the build ends at UnLockTime - SpeedUpTime
    int32_t SpeedUpTime = 0;
};
