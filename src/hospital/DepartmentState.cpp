/*
 * Gives each DepartmentState its printable name from one table, built on first use and shared
 * afterwards.
 */
#include "hospital/DepartmentState.h"

const engine::EnumTable<DepartmentState>& EnumNames(DepartmentState) {
    using enum DepartmentState;
    static const engine::EnumTable<DepartmentState> table{
        "DepartmentState",
        {{Unknown, "Unknown"}, {Locked, "Locked"}, {Normal, "Normal"}, {DeviceError, "DeviceError"}}};
    return table;
}
