#pragma once
// End times of the four timed boosts, as local date-time ticks; 0 means the boost is off.

#include <cstdint>

struct EventRevenuesInfo {
    int64_t DoubleRevenuesTime = 0;
    int64_t AutoClickTime = 0;
    int64_t ReduceRevenuesTime = 0;
    int64_t SpeedCureTime = 0;
};
