#pragma once
// What a trophy counts: the trophy table's logic column and the first half of a trophy key.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class TrophyType : int32_t {
    CurePatient = 100,
    GoldMoney = 101,
    PromotePatient = 102,
    FinishEvent = 103,
    SignIn = 104,
    EmployDoctor = 105,
    EmployNurse = 106,
    BuyFurniture = 107,
    DailyMission = 108,
    WeeklyMission = 109,
    DailyRewardBox = 110,
    WeeklyRewardBox = 111,
    SlotReward = 112,
    HidePatientTypeNum = 113,
    CureHidePatient = 114,
    WatchAd = 115,
    OnlineRewardBox = 116,
    UnlockFurniture = 117,
    UpgradeFurniture = 118,
    FixEquipment = 119,
    CleanTrash = 120,
    CatchGhost = 121,
    EmployStaff = 122,
    ClickCarAward = 123,
};

const engine::EnumTable<TrophyType>& EnumNames(TrophyType);
