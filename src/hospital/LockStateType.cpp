/*
 * Supplies the name table of the lock states, built on the first call and shared by later ones;
 * NULL_ is listed under the text NULL, without the underscore.
 */
#include "hospital/LockStateType.h"

const engine::EnumTable<LockStateType>& EnumNames(LockStateType) {
    using enum LockStateType;
    static const engine::EnumTable<LockStateType> table{"LockStateType",
                                                        {{Lock, "Lock"},
                                                         {UnLock, "UnLock"},
                                                         {CanUnLock, "CanUnLock"},
                                                         {Building, "Building"},
                                                         {NULL_, "NULL"}}};
    return table;
}
