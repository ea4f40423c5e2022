/*
 * Holds the names of the car states in one table, built on first use.
 */
#include "patients/PatientCarState.h"

const engine::EnumTable<PatientCarState>& EnumNames(PatientCarState) {
    using enum PatientCarState;
    static const engine::EnumTable<PatientCarState> table{
        "PatientCarState", {{GetOn, "GetOn"}, {GetDown, "GetDown"}, {Null, "Null"}}};
    return table;
}
