/*
 * Supplies the names of the treatment results from a table built on the first call.
 */
#include "patients/CureResultType.h"

const engine::EnumTable<CureResultType>& EnumNames(CureResultType) {
    using enum CureResultType;
    static const engine::EnumTable<CureResultType> table{
        "CureResultType", {{Success, "Success"}, {Failed, "Failed"}, {Death, "Death"}}};
    return table;
}
