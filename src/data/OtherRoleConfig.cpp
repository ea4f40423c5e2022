/*
 * Fills four rows, ids 300001 to 300004, each with its own role type and model.
 */
#include "data/OtherRoleConfig.h"

namespace Config {

void OtherRoleConfig::InitData() {
    AddRows({
        {"300001", {8, "Npc_35", 2, 7}},
        {"300002", {21, "Npc_36", 1, 0}},
        {"300003", {100, "Npc_GongRen", 1, 0}},
        {"300004", {101, "Excavator", 1, 0}},
    });
}

}  // namespace Config
