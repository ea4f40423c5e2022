#pragma once
// The page data of the tooltip: what it says and where it points.

#include <string>

#include "engine/base/Math.h"

struct TipInfo {
    std::string TipData;              // a language key or a text
    engine::Vector3 Pos{0, 0, 0};     // world position the tip points at
    engine::Vector3 Offset{0, 0, 0};  // added to the tip's local position
};
