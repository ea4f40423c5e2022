#pragma once
// The page data of the build speed-up page: which department (by type value) or area is built.

#include <cstdint>

struct UnLockSpeedData {
    bool isRegion = false;
    int32_t id = 0;
};
