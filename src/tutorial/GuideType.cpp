/*
 * Supplies the names of the tutorials from one shared table, which is also the list GuideMgr walks
 * to create its handlers.
 */
#include "tutorial/GuideType.h"

// A guide added to the enum but not to this table is never offered to the handler factory.
// GuideMgr then has no handler for it, counts it as finished and refuses to start it, without any
// error at start-up.
const engine::EnumTable<GuideType>& EnumNames(GuideType) {
    using enum GuideType;
    // A function-local static is built once, on first use, so the table is ready even when it is
    // asked for during the start-up of other statics. None and Finish have rows as well, so the
    // factory is asked about them too.
    static const engine::EnumTable<GuideType> table{"GuideType",
                                                    {{None, "None"},
                                                     {WelcomeNew, "WelcomeNew"},
                                                     {CleanTrash, "CleanTrash"},
                                                     {CuredFirstPatient, "CuredFirstPatient"},
                                                     {RecruitNurse, "RecruitNurse"},
                                                     {RandMission, "RandMission"},
                                                     {ClickAwardCar, "ClickAwardCar"},
                                                     {UpgradeReception, "UpgradeReception"},
                                                     {UnlockDepartCasualty, "UnlockDepartCasualty"},
                                                     {UnlockDepartLounge, "UnlockDepartLounge"},
                                                     {DepartBuyBigSofa, "DepartBuyBigSofa"},
                                                     {UnlockHospitalArea, "UnlockHospitalArea"},
                                                     {HighRankBuff, "HighRankBuff"},
                                                     {LowRankDeBuff, "LowRankDeBuff"},
                                                     {CatchGhost, "CatchGhost"},
                                                     {FixEquipment, "FixEquipment"},
                                                     {RecruitCleaner, "RecruitCleaner"},
                                                     {UpgradeDepart, "UpgradeDepart"},
                                                     {UnlockDepartFrog, "UnlockDepartFrog"},
                                                     {UnlockDepartWard, "UnlockDepartWard"},
                                                     {NewDiseases, "NewDiseases"},
                                                     {HidePatient, "HidePatient"},
                                                     {Finish, "Finish"}}};
    // The reference stays valid after the call because the table is static.
    return table;
}
