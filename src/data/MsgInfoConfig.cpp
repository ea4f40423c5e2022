/*
 * Fills the message table with thirteen rows, ids 103 to 115.
 */
#include "data/MsgInfoConfig.h"

namespace Config {

void MsgInfoConfig::InitData() {
    // Row order matters for type 20, which rows 108 and 110 to 112 share: 108 comes first, so a
    // lookup by type gives h_labatip_09. Putting another of them ahead changes the text.
    AddRows({
        {"103", {"MissionReward", 3, "h_labatip_04", 1, 2}},
        {"104", {"UnlockDepart", 4, "h_labatip_05", 2, 3}},
        {"105", {"TrophyReward", 5, "h_labatip_06", 1, 2}},
        {"106", {"TooManyTrash", 6, "h_labatip_07", 1, 2}},
        {"107", {"UpgradeDepart", 7, "h_labatip_08", 2, 2}},
        {"108", {"UpgradeRoles", 20, "h_labatip_09", 1, 3}},
        {"109", {"UpgradeToilet", 8, "h_labatip_10", 1, 2}},
        {"110", {"UpgradeRoles", 20, "h_labatip_11", 1, 3}},
        {"111", {"UpgradeRoles", 20, "h_labatip_12", 1, 3}},
        {"112", {"UpgradeRoles", 20, "h_labatip_13", 1, 3}},
        {"113", {"SpyAppearance", 9, "h_labatip_14", 1, 2}},
        {"114", {"MachineDamage", 10, "h_labatip_15", 2, 3}},
        {"115", {"IllegalParking", 11, "h_labatip_16", 1, 2}},
    });
}

}  // namespace Config
