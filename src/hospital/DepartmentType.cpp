/*
 * Pairs every DepartmentType value with its spelling as text and hands the finished table out by
 * reference. The table is built once, on the first call, and later calls return the same object,
 * so a caller may keep the reference while the program runs.
 */
#include "hospital/DepartmentType.h"

// The argument is unnamed because only its type counts: it picks this overload among the EnumNames
// functions, as OpenDoorOrientation picks its own in DoorCtrl.h.
const engine::EnumTable<DepartmentType>& EnumNames(DepartmentType) {
    using enum DepartmentType;
    // The rows are written by hand, so an enumerator added to the header needs one here too. Texts
    // match the enumerators letter for letter, "Unkown" included.
    static const engine::EnumTable<DepartmentType> table{"DepartmentType",
                                                         {{All, "All"},
                                                          {Unkown, "Unkown"},
                                                          {Poor, "Poor"},
                                                          {Phone, "Phone"},
                                                          {OCD, "OCD"},
                                                          {CosPlay, "CosPlay"},
                                                          {BigHead, "BigHead"},
                                                          {GreenHat, "GreenHat"},
                                                          {Frog, "Frog"},
                                                          {Zombie, "Zombie"},
                                                          {Reception, "Reception"},
                                                          {Recovery, "Recovery"},
                                                          {Ward, "Ward"},
                                                          {Pharmacy, "Pharmacy"},
                                                          {ToolRoom, "ToolRoom"},
                                                          {Toilet, "Toilet"},
                                                          {Lounge, "Lounge"},
                                                          {Dining, "Dining"},
                                                          {Casualty, "Casualty"},
                                                          {GuardRoom, "GuardRoom"},
                                                          {DeanOffice, "DeanOffice"}}};
    return table;
}
