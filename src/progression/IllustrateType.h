/*
 * Pairs fixed int32_t values with an EnumNames overload that finds their names by type.
 */
#pragma once
// The kinds of collection-book entry.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class IllustrateType : int32_t {
    Patient = 0,
    Staff = 1,
    Department = 2,
    Null = 3,
};

const engine::EnumTable<IllustrateType>& EnumNames(IllustrateType);
