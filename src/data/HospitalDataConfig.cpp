#include "data/HospitalDataConfig.h"

namespace Config {

void HospitalDataConfig::InitData() {
    AddRows({
        // clang-format off
        {"1", {0, 0, "h_hospitalname_01", "h_name_man_05", "map01_area01", "h_hospitaldesc_01", "100", "101",
               "102"}},
        {"2", {1, 12, "h_hospitalname_01", "h_name_man_05", "map01_area02", "h_hospitaldesc_02", "103", "104",
               "105"}},
        // clang-format on
    });
}

}  // namespace Config
