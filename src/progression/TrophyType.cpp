/*
 * Supplies the table that pairs each TrophyType enumerator with its name as text, chosen by
 * overload on the enum type.
 */
#include "progression/TrophyType.h"

// The parameter has no name and its value is not used: it only picks this overload, so a call with
// TrophyType{} works although 0 is not an enumerator. Callers get a reference to the one shared
// table, not a copy.
const engine::EnumTable<TrophyType>& EnumNames(TrophyType) {
    using enum TrophyType;
    // Built on the first call and kept until the program ends, so the returned reference does not
    // dangle between calls. The rows follow the enum from 100 to 123, but nothing checks this at
    // compile time: a new enumerator needs its own row here, or the table has no name for it.
    static const engine::EnumTable<TrophyType> table{"TrophyType",
                                                     {{CurePatient, "CurePatient"},
                                                      {GoldMoney, "GoldMoney"},
                                                      {PromotePatient, "PromotePatient"},
                                                      {FinishEvent, "FinishEvent"},
                                                      {SignIn, "SignIn"},
                                                      {EmployDoctor, "EmployDoctor"},
                                                      {EmployNurse, "EmployNurse"},
                                                      {BuyFurniture, "BuyFurniture"},
                                                      {DailyMission, "DailyMission"},
                                                      {WeeklyMission, "WeeklyMission"},
                                                      {DailyRewardBox, "DailyRewardBox"},
                                                      {WeeklyRewardBox, "WeeklyRewardBox"},
                                                      {SlotReward, "SlotReward"},
                                                      {HidePatientTypeNum, "HidePatientTypeNum"},
                                                      {CureHidePatient, "CureHidePatient"},
                                                      {WatchAd, "WatchAd"},
                                                      {OnlineRewardBox, "OnlineRewardBox"},
                                                      {UnlockFurniture, "UnlockFurniture"},
                                                      {UpgradeFurniture, "UpgradeFurniture"},
                                                      {FixEquipment, "FixEquipment"},
                                                      {CleanTrash, "CleanTrash"},
                                                      {CatchGhost, "CatchGhost"},
                                                      {EmployStaff, "EmployStaff"},
                                                      {ClickCarAward, "ClickCarAward"}}};
    return table;
}
