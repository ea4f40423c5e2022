/*
 * Fills the table with five random mission kinds; the first bonus value runs from 5 to 8, and the
 * other two are -1 throughout.
 */
#include "data/MissionsRandomConfig.h"

namespace Config {

void MissionsRandomConfig::InitData() {
    AddRows({
        {"100", {6, 2, "h_missionname_24", "c_lvup_33", 5.0f, -1, -1}},
        {"101", {1, 1, "h_missionname_02", "trophy_017", 8.0f, -1, -1}},
        {"102", {3, 15, "h_missionname_04", "trophy_001", 5.0f, -1, -1}},
        {"103", {4, 20, "h_missionname_09", "trophy_007", 6.0f, -1, -1}},
        {"104", {7, 5, "h_missionname_28", "c_lvup_42", 8.0f, -1, -1}},
    });
}

}  // namespace Config
