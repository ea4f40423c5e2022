#pragma once
// The screen edges, and the directions the tutorial's finger points in.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class Direction : int32_t { None = -1, Up = 0, Down = 1, Left = 2, Right = 3 };

const engine::EnumTable<Direction>& EnumNames(Direction);
