#pragma once
// What a reward page granted, as its end announces it; the timed treasure is the one counted.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class RewardType : int32_t {
    TimeTuresure = 0,
};

const engine::EnumTable<RewardType>& EnumNames(RewardType);
