/*
 * Gives every RoleType value its text through one shared table, which EnumNames hands out by
 * reference. The table is built once, on the first call, and is constant after that. A kind added
 * to the enum needs its own row here, since nothing ties the two lists together.
 */
#include "characters/RoleType.h"

// The argument's value is ignored; its type alone selects this overload, so any RoleType will do.
const engine::EnumTable<RoleType>& EnumNames(RoleType) {
    using enum RoleType;
    // The texts match the enumerators letter for letter, "Unkonwn" included, except for NULL_,
    // whose text is "NULL": NULL is a standard macro and cannot serve as an enumerator name.
    // Numbers the enum skips, such as 9, have no row.
    static const engine::EnumTable<RoleType> table{"RoleType",
                                                   {{Unkonwn, "Unkonwn"},
                                                    {Doctor, "Doctor"},
                                                    {Nurse, "Nurse"},
                                                    {Cleaners, "Cleaners"},
                                                    {Reception, "Reception"},
                                                    {PharmacyNurse, "PharmacyNurse"},
                                                    {RecoveryNurse, "RecoveryNurse"},
                                                    {WardNurse, "WardNurse"},
                                                    {CureDoctor, "CureDoctor"},
                                                    {Patient, "Patient"},
                                                    {Ghost, "Ghost"},
                                                    {Cook, "Cook"},
                                                    {Waiter, "Waiter"},
                                                    {Dean, "Dean"},
                                                    {Spy, "Spy"},
                                                    {Death, "Death"},
                                                    {Ambulance, "Ambulance"},
                                                    {Stretcher, "Stretcher"},
                                                    {CasualtyNurse, "CasualtyNurse"},
                                                    {RealCleaners, "RealCleaners"},
                                                    {Police, "Police"},
                                                    {AwardCar, "AwardCar"},
                                                    {Worker, "Worker"},
                                                    {Excavator, "Excavator"},
                                                    {NULL_, "NULL"}}};
    return table;
}
