/*
 * Gives each kind of marker the number RedDotMgr keys its markers and handlers by, with zero as
 * the kind it refuses.
 */
#pragma once
// The notification markers of the interface.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class RedDotType : int32_t {
    Unkonwn = 0,
    SidePanel = 1,
    SignIn = 2,
    Slot = 3,
    Setting = 4,
    Help = 5,
    Event = 6,
    Map = 7,
    Promotion = 8,
    Surgery = 9,
    Illustrate = 10,
    Trophy = 11,
    Mission = 12,
    Project = 13,
    SpeedUp = 14,
};

const engine::EnumTable<RedDotType>& EnumNames(RedDotType);
