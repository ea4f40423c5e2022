#pragma once
// What the speed-up page sells time off: an area's build or a department's.

#include <cstdint>

struct UnLockSpeedData {
    bool isRegion = false;
    int32_t id = 0;  // the area number, or the department type's value
};
