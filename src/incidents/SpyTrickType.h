#pragma once
// The tricks the rival's spy plays on the hospital.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class SpyTrickType : int32_t { UnKnown = -1, DropTrash = 0, Destroy = 1, Persuade = 2 };

const engine::EnumTable<SpyTrickType>& EnumNames(SpyTrickType);
