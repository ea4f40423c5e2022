/*
 * Pairs each mission kind with its name in one table, which is built on the first call and
 * returned by reference from then on.
 */
#include "progression/RandMissionType.h"

// The parameter is unnamed because its type alone picks this overload; the value passed has no
// effect, so Slot and CleanTrash get the same table.
const engine::EnumTable<RandMissionType>& EnumNames(RandMissionType) {
    using enum RandMissionType;
    static const engine::EnumTable<RandMissionType> table{"RandMissionType",
                                                          {{Unkonwn, "Unkonwn"},
                                                           {Slot, "Slot"},
                                                           {WatchAd, "WatchAd"},
                                                           {CurePatient, "CurePatient"},
                                                           {CureGoldMoney, "CureGoldMoney"},
                                                           {CleanTrash, "CleanTrash"},
                                                           {UpgradeDepart, "UpgradeDepart"},
                                                           {ClickCarAward, "ClickCarAward"}}};
    return table;
}
