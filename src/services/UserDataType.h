/*
 * Declares an enum with fixed numbers and the overload that hands out its name table, so that a
 * value can be matched with its text.
 */
#pragma once
// The analytics user properties, by name.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class UserDataType : int32_t {
    register_ = 0,
    last_login_time = 1,
    version = 2,
    clientType = 3,
    diamond = 4,
    pay = 5,
    player_level = 6,
    gameLanguage = 7,
    systemLanguage = 8,
    unlockDepartCount = 9,
    unlockDepItemCount = 10,
    upgradeDepItemCount = 11,
    channel = 12,
    money = 13,
    gameRunTime = 14,
};

const engine::EnumTable<UserDataType>& EnumNames(UserDataType);
