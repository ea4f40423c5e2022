/*
 * Supplies the name table of AtlasType, built on the first call and shared by later ones; the
 * unnamed argument only selects this overload by its type.
 */
#include "core/AtlasType.h"

const engine::EnumTable<AtlasType>& EnumNames(AtlasType) {
    using enum AtlasType;
    // Each text doubles as the end of a path, so changing one redirects its atlas: emoji leads to
    // UIAtlas/emoji.
    static const engine::EnumTable<AtlasType> table{"AtlasType",
                                                    {{main, "main"},
                                                     {trophy, "trophy"},
                                                     {emoji, "emoji"},
                                                     {furniture, "furniture"},
                                                     {roles, "roles"},
                                                     {item, "item"},
                                                     {events, "events"},
                                                     {buttons, "buttons"},
                                                     {framebox, "framebox"},
                                                     {mapicon, "mapicon"}}};
    return table;
}
