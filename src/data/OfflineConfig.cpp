/*
 * Fills nine spans that join end to start from 0 to 1440, with the revenue figure falling from 50
 * to 1.
 */
#include "data/OfflineConfig.h"

namespace Config {

void OfflineConfig::InitData() {
    AddRows({
        {"1", {0, 60, 50}},
        {"2", {60, 120, 30}},
        {"3", {120, 180, 20}},
        {"4", {180, 240, 15}},
        {"5", {240, 300, 10}},
        {"6", {300, 360, 5}},
        {"7", {360, 420, 3}},
        {"8", {420, 480, 2}},
        {"9", {480, 1440, 1}},
    });
}

}  // namespace Config
