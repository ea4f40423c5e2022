/*
 * Builds the value-to-name table on the first call and returns that same static table afterwards.
 */
#include "progression/IllustrateType.h"

const engine::EnumTable<IllustrateType>& EnumNames(IllustrateType) {
    using enum IllustrateType;
    static const engine::EnumTable<IllustrateType> table{
        "IllustrateType",
        {{Patient, "Patient"}, {Staff, "Staff"}, {Department, "Department"}, {Null, "Null"}}};
    return table;
}
