#pragma once
// The sex of a character and of sex-specific facilities.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class RoleSex : int32_t {
    Man = 1,
    Woman = 2,
    Unisex = 3,
    Null = -1,
};

const engine::EnumTable<RoleSex>& EnumNames(RoleSex);
