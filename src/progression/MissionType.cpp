/*
 * Pairs each mission period with its name in one static table, made on first call.
 */
#include "progression/MissionType.h"

const engine::EnumTable<MissionType>& EnumNames(MissionType) {
    using enum MissionType;
    static const engine::EnumTable<MissionType> table{
        "MissionType", {{Unkonwn, "Unkonwn"}, {Daily, "Daily"}, {Weekly, "Weekly"}, {Achieve, "Achieve"}}};
    return table;
}
