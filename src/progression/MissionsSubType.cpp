/*
 * Builds the table that pairs each MissionsSubType value with its name as text, and hands it out
 * by reference. The table is made once, on the first call, and later calls return that same
 * object. It has 32 entries: Unknown, the 19 kinds numbered 1 to 19, the eight from 100, the three
 * from 200, and CompleteAll.
 */
#include "progression/MissionsSubType.h"

// The parameter has no name because its value plays no part: its type alone picks this overload
// among the EnumNames functions of other enums. A caller can pass any MissionsSubType and gets the
// same table.
const engine::EnumTable<MissionsSubType>& EnumNames(MissionsSubType) {
    using enum MissionsSubType;
    // The strings repeat the enumerators letter for letter, and nothing ties the two lists
    // together at compile time. An enumerator added to the enum needs its pair here as well, or
    // the table has no name for it.
    static const engine::EnumTable<MissionsSubType> table{"MissionsSubType",
                                                          {{Unknown, "Unknown"},
                                                           {SignIn, "SignIn"},
                                                           {Slot, "Slot"},
                                                           {WatchAd, "WatchAd"},
                                                           {CurePatient, "CurePatient"},
                                                           {UnlockDepart, "UnlockDepart"},
                                                           {BuyFurniture, "BuyFurniture"},
                                                           {EmployStaff, "EmployStaff"},
                                                           {PromotePatient, "PromotePatient"},
                                                           {CureGoldMoney, "CureGoldMoney"},
                                                           {GoldMoney, "GoldMoney"},
                                                           {CostDiamond, "CostDiamond"},
                                                           {FinishEvent, "FinishEvent"},
                                                           {OnlineRewardBox, "OnlineRewardBox"},
                                                           {CleanTrash, "CleanTrash"},
                                                           {UpgradeFurniture, "UpgradeFurniture"},
                                                           {FixEquipment, "FixEquipment"},
                                                           {UpgradeStaff, "UpgradeStaff"},
                                                           {CatchGhost, "CatchGhost"},
                                                           {ClickCarAward, "ClickCarAward"},
                                                           {CurePatientPoor, "CurePatientPoor"},
                                                           {CurePatientPhone, "CurePatientPhone"},
                                                           {CurePatientOCD, "CurePatientOCD"},
                                                           {CurePatientCos, "CurePatientCos"},
                                                           {CurePatientBigHead, "CurePatientBigHead"},
                                                           {CurePatientGreenHat, "CurePatientGreenHat"},
                                                           {CurePatientFrog, "CurePatientFrog"},
                                                           {CurePatientZombie, "CurePatientZombie"},
                                                           {WardRoomPatient, "WardRoomPatient"},
                                                           {RecoveryPatient, "RecoveryPatient"},
                                                           {DrugstorePatient, "DrugstorePatient"},
                                                           {CompleteAll, "CompleteAll"}}};
    // The reference stays valid after the return because the table is a static local.
    return table;
}
