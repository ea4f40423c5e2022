#pragma once
// The currencies a price can be paid in.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class MoneyType : int32_t {
    Diamond = 0,
    Money = 1,
    Physic = 2,
};

const engine::EnumTable<MoneyType>& EnumNames(MoneyType);
