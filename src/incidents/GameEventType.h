#pragma once
// The kinds of hospital event offer and of timed boost or penalty.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class GameEventType : int32_t {
    Unknown = 0,
    OffLineRewards = 1,
    DoubleRevenues = 2,
    AutoClick = 3,
    AddMoney = 4,
    AddDiamond = 5,
    AddPatient = 6,
    ReduceRevenues = 7,
    SpeedCureTime = 8,
};

const engine::EnumTable<GameEventType>& EnumNames(GameEventType);
