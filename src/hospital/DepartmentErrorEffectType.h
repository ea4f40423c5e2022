#pragma once
// The breakdown effect a broken cure device shows at one of its effect points.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class DepartmentErrorEffectType : int32_t {
    Fog = 0,
    Spark = 1,
};

inline const engine::EnumTable<DepartmentErrorEffectType>& EnumNames(DepartmentErrorEffectType) {
    using enum DepartmentErrorEffectType;
    static const engine::EnumTable<DepartmentErrorEffectType> table{"DepartmentErrorEffectType",
                                                                    {{Fog, "Fog"}, {Spark, "Spark"}}};
    return table;
}
