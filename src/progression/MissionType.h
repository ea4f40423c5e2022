#pragma once
// The mission periods; Achieve has no list and no rows.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class MissionType : int32_t {
    Unkonwn = 0,
    Daily = 1,
    Weekly = 2,
    Achieve = 3,
};

const engine::EnumTable<MissionType>& EnumNames(MissionType);
