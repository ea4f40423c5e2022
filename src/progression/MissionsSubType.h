/*
 * Numbers the things a mission can count and declares the lookup of their names.
 */
#pragma once
// What a daily or weekly mission counts.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class MissionsSubType : int32_t {
    // The one negative value, apart from the counted kinds, whose numbers start at 1 and leave
    // gaps before 100, 200 and 999.
    Unknown = -1,
    SignIn = 1,
    Slot = 2,
    WatchAd = 3,
    CurePatient = 4,
    UnlockDepart = 5,
    BuyFurniture = 6,
    EmployStaff = 7,
    PromotePatient = 8,
    CureGoldMoney = 9,
    GoldMoney = 10,
    CostDiamond = 11,
    FinishEvent = 12,
    OnlineRewardBox = 13,
    CleanTrash = 14,
    UpgradeFurniture = 15,
    FixEquipment = 16,
    UpgradeStaff = 17,
    CatchGhost = 18,
    ClickCarAward = 19,
    CurePatientPoor = 100,
    CurePatientPhone = 101,
    CurePatientOCD = 102,
    CurePatientCos = 103,
    CurePatientBigHead = 104,
    CurePatientGreenHat = 105,
    CurePatientFrog = 106,
    CurePatientZombie = 107,
    WardRoomPatient = 200,
    RecoveryPatient = 201,
    DrugstorePatient = 202,
    CompleteAll = 999,
};

// The argument only selects the overload; its value is not read.
const engine::EnumTable<MissionsSubType>& EnumNames(MissionsSubType);
