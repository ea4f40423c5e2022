/*
 * Gives each character enum here a table of its value names, built on the first call and shared
 * afterwards; the argument only selects the overload, and its value is not read.
 */
#include "characters/RoleCokeStateType.h"
#include "characters/RoleTalkType.h"

const engine::EnumTable<RoleCokeStateType>& EnumNames(RoleCokeStateType) {
    using enum RoleCokeStateType;
    static const engine::EnumTable<RoleCokeStateType> table{
        "RoleCokeStateType", {{NoHave, "NoHave"}, {Have, "Have"}, {Drunk, "Drunk"}}};
    return table;
}

const engine::EnumTable<RoleTalkType>& EnumNames(RoleTalkType) {
    using enum RoleTalkType;
    static const engine::EnumTable<RoleTalkType> table{"RoleTalkType",
                                                       {{Progress, "Progress"}, {RandomTalk, "RandomTalk"}}};
    return table;
}
