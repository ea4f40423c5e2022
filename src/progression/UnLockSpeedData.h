#pragma once
// The page data of the construction speed-up page: an area (its number) or a department (its
// DepartmentType value).

#include <cstdint>

struct UnLockSpeedData {
    bool isRegion = false;
    int32_t id = 0;
};
