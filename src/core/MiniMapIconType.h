#pragma once
// The kinds of mini-map icon. Member names are also the picture names in the "mapicon" atlas: an
// icon's background is named after its MiniMapIconBgType, its foreground after its MiniMapIconType.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class MiniMapIconType : int32_t {
    map_ghost = 0,
    map_spy = 1,
    map_death = 2,
    map_fight = 3,
};
const engine::EnumTable<MiniMapIconType>& EnumNames(MiniMapIconType);

enum class MiniMapIconBgType : int32_t {
    map_icon_ghost = 0,
    map_icon_spy = 1,
    map_icon_death = 2,
    map_icon_fight = 3,
};
const engine::EnumTable<MiniMapIconBgType>& EnumNames(MiniMapIconBgType);
