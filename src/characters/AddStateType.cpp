/*
 * Supplies the name table for AddStateType, pairing each of the four values with its own spelling
 * in one static table built on the first call and returned by reference.
 */
#include "characters/AddStateType.h"

const engine::EnumTable<AddStateType>& EnumNames(AddStateType) {
    using enum AddStateType;
    static const engine::EnumTable<AddStateType> table{"AddStateType",
                                                       {{AddPhysical, "AddPhysical"},
                                                        {AddCleaner, "AddCleaner"},
                                                        {AddHappy, "AddHappy"},
                                                        {AddFoot, "AddFoot"}}};
    return table;
}
