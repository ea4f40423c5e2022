/*
 * Supplies the printable names of the step target kinds from one table, built on the first call
 * and shared by all later ones.
 */
#include "tutorial/GuideObjType.h"

// The unnamed parameter only selects the overload for this enum.
const engine::EnumTable<GuideObjType>& EnumNames(GuideObjType) {
    using enum GuideObjType;
    // Lists all eight enumerators; a new kind needs its row here too.
    static const engine::EnumTable<GuideObjType> table{"GuideObjType",
                                                       {{None, "None"},
                                                        {UIWidget, "UIWidget"},
                                                        {Department, "Department"},
                                                        {HospitalArea, "HospitalArea"},
                                                        {Patient, "Patient"},
                                                        {Trash, "Trash"},
                                                        {Ghost, "Ghost"},
                                                        {Stretcher, "Stretcher"}}};
    return table;
}
