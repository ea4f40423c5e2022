#pragma once
// The lifetime counters of the save record. The maps are absent in a new record; an absent key
// counts as 0.

#include <cstdint>
#include <optional>

#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"
#include "progression/HistoryType.h"

struct HistoryData {
    std::optional<engine::Dictionary<HistoryType, int32_t>> allAchieve;
    std::optional<engine::Dictionary<DepartmentType, int32_t>> departCreate;  // patients ever created
    std::optional<engine::Dictionary<DepartmentType, int32_t>> departCure;    // patients ever cured
};
