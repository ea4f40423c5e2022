#pragma once
// The shape of the hole the tutorial's mask leaves over a step's target.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class GuideMaskType : int32_t { Rect = 0, Circle = 1, None = 2 };

const engine::EnumTable<GuideMaskType>& EnumNames(GuideMaskType);
