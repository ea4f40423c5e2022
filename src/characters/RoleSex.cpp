/*
 * Pairs each RoleSex value with its name in a table built once.
 */
#include "characters/RoleSex.h"

const engine::EnumTable<RoleSex>& EnumNames(RoleSex) {
    using enum RoleSex;
    static const engine::EnumTable<RoleSex> table{
        "RoleSex", {{Man, "Man"}, {Woman, "Woman"}, {Unisex, "Unisex"}, {Null, "Null"}}};
    return table;
}
