#pragma once
// The idle hints: widgets that pulse when the player has done nothing for a while.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class WeakGuideType : int32_t {
    Unknown = 0,
    SidePanel = 1,
    Promotion = 2,
    MissionBtn = 3,
    TrophyBtn = 4,
    SpeedUpBtn = 5,
    RandMission = 6,
};

const engine::EnumTable<WeakGuideType>& EnumNames(WeakGuideType);
