/*
 * Supplies the names of the hint types. The parameter only selects this overload by its type; its
 * value is not read.
 */
#include "tutorial/WeakGuideType.h"

const engine::EnumTable<WeakGuideType>& EnumNames(WeakGuideType) {
    using enum WeakGuideType;
    // Built on the first call and shared by later ones, so the returned reference stays valid. A
    // new enumerator needs its row here.
    static const engine::EnumTable<WeakGuideType> table{"WeakGuideType",
                                                        {{Unknown, "Unknown"},
                                                         {SidePanel, "SidePanel"},
                                                         {Promotion, "Promotion"},
                                                         {MissionBtn, "MissionBtn"},
                                                         {TrophyBtn, "TrophyBtn"},
                                                         {SpeedUpBtn, "SpeedUpBtn"},
                                                         {RandMission, "RandMission"}}};
    return table;
}
