/*
 * Supplies the names of the marker kinds, one pair per enumerator, from a table that later calls
 * share.
 */
#include "progression/RedDotType.h"

const engine::EnumTable<RedDotType>& EnumNames(RedDotType) {
    using enum RedDotType;
    // The static local keeps one address for the whole run. RedDotMgr tells a boxed marker kind
    // from another enumeration by comparing table addresses, so a copy made for each call would
    // break that test. A new enumerator needs its pair here as well.
    static const engine::EnumTable<RedDotType> table{"RedDotType",
                                                     {{Unkonwn, "Unkonwn"},
                                                      {SidePanel, "SidePanel"},
                                                      {SignIn, "SignIn"},
                                                      {Slot, "Slot"},
                                                      {Setting, "Setting"},
                                                      {Help, "Help"},
                                                      {Event, "Event"},
                                                      {Map, "Map"},
                                                      {Promotion, "Promotion"},
                                                      {Surgery, "Surgery"},
                                                      {Illustrate, "Illustrate"},
                                                      {Trophy, "Trophy"},
                                                      {Mission, "Mission"},
                                                      {Project, "Project"},
                                                      {SpeedUp, "SpeedUp"}}};
    return table;
}
