/*
 * Builds the name table of the mission states once, on first use, and shares it.
 */
#include "progression/MissionState.h"

const engine::EnumTable<MissionState>& EnumNames(MissionState) {
    using enum MissionState;
    static const engine::EnumTable<MissionState> table{
        "MissionState", {{Acceptable, "Acceptable"}, {UnFinished, "UnFinished"}, {Accepted, "Accepted"}}};
    return table;
}
