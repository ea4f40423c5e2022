#pragma once
// The saved record of one hospital area (the build timer is in whole Unix seconds) and the area's
// run-time state, which is not saved.

#include <cstdint>
#include <string>

#include "engine/base/EnumNames.h"

struct RegionData {
    std::string ConfigID;  // the area row's key
    bool IsUnLock = false;
    int64_t StartUnLockTime = 0;  // 0: the build never started
    int64_t UnLockTime = 0;       // the build ends at UnLockTime - SpeedUpTime
    int32_t SpeedUpTime = 0;
};

enum class RegionState : int32_t {
    Lock = 0,       // closed, not offered yet
    Unlock = 1,     // open
    Building = 2,   // the build timer runs
    CanUnLock = 3,  // offered: the player may open the unlock page
    Null = 4,
};

const engine::EnumTable<RegionState>& EnumNames(RegionState);
