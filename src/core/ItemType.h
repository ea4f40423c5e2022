#pragma once
// The kinds of reward item: the type column of the item table.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class ItemType : int32_t {
    Invalid = -1,
    CureReward = 100,
    Diamond = 101,
    Hornor = 102,
    RecuitCoin = 103,
    BasicDoctorPack = 104,
    NormalDoctorPack = 105,
    AdvancedDoctorPack = 106,
    NormalPatient = 107,
    VipPatient = 108,
    GoldMoney = 200,
};

const engine::EnumTable<ItemType>& EnumNames(ItemType);
