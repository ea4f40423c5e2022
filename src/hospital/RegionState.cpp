/*
 * Gives the area states their text names, through an overload chosen by the enum type alone; the
 * argument's value is not read.
 */
#include "hospital/RegionData.h"

const engine::EnumTable<RegionState>& EnumNames(RegionState) {
    using enum RegionState;
    // Built on the first call and shared afterwards.
    static const engine::EnumTable<RegionState> table{"RegionState",
                                                      {{Lock, "Lock"},
                                                       {Unlock, "Unlock"},
                                                       {Building, "Building"},
                                                       {CanUnLock, "CanUnLock"},
                                                       {Null, "Null"}}};
    return table;
}
