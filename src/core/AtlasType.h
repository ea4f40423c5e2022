#pragma once
// The sprite atlases of the interface; the atlas of a value lies at "UIAtlas/" followed by
// its name.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class AtlasType : int32_t {
    main = 0,
    trophy = 1,
    emoji = 2,
    furniture = 3,
    roles = 4,
    item = 5,
    events = 6,
    buttons = 7,
    framebox = 8,
    mapicon = 9,
};

const engine::EnumTable<AtlasType>& EnumNames(AtlasType);
