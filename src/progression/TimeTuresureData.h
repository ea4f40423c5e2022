#pragma once
// The timed treasure: the current step and when the day's chain began (local ticks).

#include <cstdint>

#include "engine/base/DateTime.h"

struct TimeTuresureData {
    int32_t Level = 1;  // a key of the online-reward table
    int64_t LastStartTime = engine::DateTime::Now().Ticks();
};
