#pragma once
// The saved record of one hospital area; the build timer is in whole Unix seconds.

#include <cstdint>
#include <string>

struct RegionData {
    std::string ConfigID;  // the area row's key
    bool IsUnLock = false;
    int64_t StartUnLockTime = 0;  // 0: the build never started
    int64_t UnLockTime = 0;       // the build ends at UnLockTime - SpeedUpTime
    int32_t SpeedUpTime = 0;
};
