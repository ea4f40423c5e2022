#pragma once
// The piggy bank's saved state. No feature uses it; it is stored and read back unchanged.

#include <cstdint>

struct BankInfo {
    int32_t diamond = 0;
    int32_t cdTime = 0;
    int32_t lastTime = 0;
};
