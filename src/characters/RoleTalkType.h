#pragma once
// What a character's talk bubble shows: a progress text or a random line.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class RoleTalkType : int32_t {
    Progress = 0,
    RandomTalk = 1,
};

const engine::EnumTable<RoleTalkType>& EnumNames(RoleTalkType);
