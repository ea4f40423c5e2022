/*
 * Gives every lifetime counter its identity and declares the lookup of its name.
 */
#pragma once
// The lifetime history counters; saved by member name.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class HistoryType : int32_t {
    // Not a counter: HistoryMgr uses it as the answer for an event that has none, and then adds
    // nothing.
    Unknown = 0,
    SignIn = 1,
    Slot = 2,
    WatchAd = 3,
    CreatePatient = 4,
    CurePatient = 5,
    UnlockDepart = 6,
    BuyFurniture = 7,
    UpgradeFurniture = 8,
    EquipmentError = 9,
    FixEquipment = 10,
    EmployStaff = 11,
    UpgradeStaff = 12,
    EmployDoctor = 13,
    EmployNurse = 14,
    PromotePatient = 15,
    CureGoldMoney = 16,
    GoldMoney = 17,
    CostDiamond = 18,
    DropTrash = 19,
    CleanTrash = 20,
    SpeedCureBuff = 21,
    ReduceRevenueBuff = 22,
    RandomMission = 23,
    GetClickCarAward = 24,
    CreateGhost = 25,
};

// Call it with any HistoryType value; only the type matters.
const engine::EnumTable<HistoryType>& EnumNames(HistoryType);
