/*
 * Pairs each GuideMaskType value with its name in one table, built on first use.
 */
#include "tutorial/GuideMaskType.h"

const engine::EnumTable<GuideMaskType>& EnumNames(GuideMaskType) {
    using enum GuideMaskType;
    static const engine::EnumTable<GuideMaskType> table{"GuideMaskType",
                                                        {{Rect, "Rect"}, {Circle, "Circle"}, {None, "None"}}};
    return table;
}
