/*
 * Supplies the name tables of the two icon enums; the unnamed parameter is never read and only
 * selects the overload. The texts double as atlas picture names, so they have to match the atlas
 * exactly.
 */
#include "core/MiniMapIconType.h"

const engine::EnumTable<MiniMapIconType>& EnumNames(MiniMapIconType) {
    using enum MiniMapIconType;
    // Built on the first call and kept, so the returned reference stays valid.
    static const engine::EnumTable<MiniMapIconType> table{
        "MiniMapIconType",
        {{map_ghost, "map_ghost"}, {map_spy, "map_spy"}, {map_death, "map_death"}, {map_fight, "map_fight"}}};
    return table;
}

const engine::EnumTable<MiniMapIconBgType>& EnumNames(MiniMapIconBgType) {
    using enum MiniMapIconBgType;
    static const engine::EnumTable<MiniMapIconBgType> table{"MiniMapIconBgType",
                                                            {{map_icon_ghost, "map_icon_ghost"},
                                                             {map_icon_spy, "map_icon_spy"},
                                                             {map_icon_death, "map_icon_death"},
                                                             {map_icon_fight, "map_icon_fight"}}};
    return table;
}
