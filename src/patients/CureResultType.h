#pragma once
// The result of a treatment.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class CureResultType : int32_t { Success = 0, Failed = 1, Death = 2 };

const engine::EnumTable<CureResultType>& EnumNames(CureResultType);
