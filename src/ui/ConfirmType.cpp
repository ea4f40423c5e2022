/*
 * The argument's value is ignored; one table, built on first call, serves every caller.
 */
#include "ui/ConfirmType.h"

const engine::EnumTable<ConfirmType>& EnumNames(ConfirmType) {
    using enum ConfirmType;
    static const engine::EnumTable<ConfirmType> table{
        "ConfirmType", {{Invalid, "Invalid"}, {OK, "OK"}, {Cancel, "Cancel"}, {Close, "Close"}}};
    return table;
}
