/*
 * Pairs each trick value with its name in a table that is built on the first call and shared by
 * later ones.
 */
#include "incidents/SpyTrickType.h"

const engine::EnumTable<SpyTrickType>& EnumNames(SpyTrickType) {
    using enum SpyTrickType;
    static const engine::EnumTable<SpyTrickType> table{
        "SpyTrickType",
        {{UnKnown, "UnKnown"}, {DropTrash, "DropTrash"}, {Destroy, "Destroy"}, {Persuade, "Persuade"}}};
    return table;
}
