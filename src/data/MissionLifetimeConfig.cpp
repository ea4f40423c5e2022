/*
 * Fills the lifetime mission table with six rows, ids 100 to 105, in which three task types each
 * appear twice.
 */
#include "data/MissionLifetimeConfig.h"

namespace Config {

void MissionLifetimeConfig::InitData() {
    AddRows({
        {"100", {1, 2000, "h_missionname_04"}},
        {"101", {2, 1, "h_missionname_29"}},
        {"102", {3, 200, "h_missionname_06"}},
        {"103", {1, 10000, "h_missionname_04"}},
        {"104", {2, 1, "h_missionname_29"}},
        {"105", {3, 400, "h_missionname_06"}},
    });
}

}  // namespace Config
