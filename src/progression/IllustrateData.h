#pragma once
// The collection book: the configuration ids collected so far.

#include <cstdint>

#include "engine/base/Dictionary.h"

struct IllustrateData {
    engine::HashSet<int32_t> IllustrateHashSet;
};
