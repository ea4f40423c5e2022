#pragma once
// The progress of one trophy, under its key in the save record.

#include <cstdint>

struct TrophyData {
    int32_t count = 0;
    int32_t claimedLevel = 0;  // the highest level whose reward was paid; 0 for none
};
