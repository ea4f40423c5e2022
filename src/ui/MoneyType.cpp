/*
 * Supplies the MoneyType names from one table, built on the first call.
 */
#include "ui/MoneyType.h"

const engine::EnumTable<MoneyType>& EnumNames(MoneyType) {
    using enum MoneyType;
    static const engine::EnumTable<MoneyType> table{
        "MoneyType", {{Diamond, "Diamond"}, {Money, "Money"}, {Physic, "Physic"}}};
    return table;
}
