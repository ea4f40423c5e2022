/*
 * Pairs each history counter with the text that stands for it, in a single table that lives as
 * long as the program.
 */
#include "progression/HistoryType.h"

// The parameter has no name because its value is never read; its type alone selects this overload
// among the EnumNames functions of other enums.
const engine::EnumTable<HistoryType>& EnumNames(HistoryType) {
    using enum HistoryType;
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    // A new member of HistoryType needs its entry here as well, since nothing makes the compiler
    // compare the two lists. The texts double as keys in the save: changing one would cut a
    // counter off from the value stored under its former name, whereas the order of the entries
    // mirrors the enum only for easy reading.
    static const engine::EnumTable<HistoryType> table{"HistoryType",
                                                      {{Unknown, "Unknown"},
                                                       {SignIn, "SignIn"},
                                                       {Slot, "Slot"},
                                                       {WatchAd, "WatchAd"},
                                                       {CreatePatient, "CreatePatient"},
                                                       {CurePatient, "CurePatient"},
                                                       {UnlockDepart, "UnlockDepart"},
                                                       {BuyFurniture, "BuyFurniture"},
                                                       {UpgradeFurniture, "UpgradeFurniture"},
                                                       {EquipmentError, "EquipmentError"},
                                                       {FixEquipment, "FixEquipment"},
                                                       {EmployStaff, "EmployStaff"},
                                                       {UpgradeStaff, "UpgradeStaff"},
                                                       {EmployDoctor, "EmployDoctor"},
                                                       {EmployNurse, "EmployNurse"},
                                                       {PromotePatient, "PromotePatient"},
                                                       {CureGoldMoney, "CureGoldMoney"},
                                                       {GoldMoney, "GoldMoney"},
                                                       {CostDiamond, "CostDiamond"},
                                                       {DropTrash, "DropTrash"},
                                                       {CleanTrash, "CleanTrash"},
                                                       {SpeedCureBuff, "SpeedCureBuff"},
                                                       {ReduceRevenueBuff, "ReduceRevenueBuff"},
                                                       {RandomMission, "RandomMission"},
                                                       {GetClickCarAward, "GetClickCarAward"},
                                                       {CreateGhost, "CreateGhost"}}};
    return table;
}
