/*
 * Fills the news-log table with ten rows, keyed "100" to "109", each tying an event type to its
 * language keys and icon name.
 */
#include "data/TopInfoConfig.h"

namespace Config {

void TopInfoConfig::InitData() {
    // The type is the key minus 99, and the title and description keys carry the same number:
    // "106" holds type 7 with h_info_title07 and h_info_desc07.
    AddRows({
        {"100", {"CleanTrash", 1, "h_info_title01", "h_info_desc01", "c_room_clean"}},
        {"101", {"FixEquipment", 2, "h_info_title02", "h_info_desc02", "kq_lvup_repair"}},
        {"102", {"CatchGhost", 3, "h_info_title03", "h_info_desc03", "kq_lvup_ghost"}},
        {"103", {"UnlockDepart", 4, "h_info_title04", "h_info_desc04", "c_lvup_44"}},
        {"104", {"UpgradeDepart", 5, "h_info_title05", "h_info_desc05", "c_lvup_33"}},
        {"105", {"HidePatient", 6, "h_info_title06", "h_info_desc06", "trophy_018"}},
        {"106", {"MedicalIncident", 7, "h_info_title07", "h_info_desc07", "c_lvup_43"}},
        {"107", {"CureFailed", 8, "h_info_title08", "h_info_desc08", "c_lvup_45"}},
        {"108", {"DropTrash", 9, "h_info_title09", "h_info_desc09", "c_lvup_41"}},
        {"109", {"IllegalParking", 10, "h_info_title10", "h_info_desc10", "c_lvup_42"}},
    });
}

}  // namespace Config
