#pragma once
// The kinds of the single random mission; Unkonwn means none drawn yet.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class RandMissionType : int32_t {
    Unkonwn = 0,
    Slot = 1,
    WatchAd = 2,
    CurePatient = 3,
    CureGoldMoney = 4,
    CleanTrash = 5,
    UpgradeDepart = 6,
    ClickCarAward = 7,
};

const engine::EnumTable<RandMissionType>& EnumNames(RandMissionType);
