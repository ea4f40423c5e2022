/*
 * Maps the cure types to their names in one table, built on the first call and shared afterwards.
 */
#include "staff/CasualtyCureType.h"

const engine::EnumTable<CasualtyCureType>& EnumNames(CasualtyCureType) {
    using enum CasualtyCureType;
    static const engine::EnumTable<CasualtyCureType> table{"CasualtyCureType",
                                                           {{Injection, "Injection"}, {ICD, "ICD"}}};
    return table;
}
