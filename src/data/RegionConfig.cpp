/*
 * Fills the region table with four rows, ids 1001 to 1004, whose third value climbs from 0 to
 * 1200000.
 */
#include "data/RegionConfig.h"

namespace Config {

void RegionConfig::InitData() {
    // The first lock name can't be built from the region number: row 1002 has quyu02_lock, but
    // 1003 and 1004 have quyu02_03_lock and quyu02_04_lock.
    AddRows({
        // clang-format off
        {"1001", {1, 1, 0, 0, "Scene02_quyu01", "", "", "", "", "ggqy01", 0.0f, 0, 0, 1.7f}},
        {"1002", {1, 2, 20000, 0, "Scene02_quyu02", "map01_area01", "quyu02_lock", "quyu02_lock02",
                  "quyu02_CanUnLock", "ggqy02", 90.0f, 4, 90, 1.7f}},
        {"1003", {1, 3, 400000, 0, "Scene02_quyu03", "map01_area02", "quyu02_03_lock", "quyu03_lock02",
                  "quyu03_CanUnLock", "ggqy03", 270.0f, 8, 90, 1.7f}},
        {"1004", {1, 4, 1200000, 0, "Scene02_quyu04", "map01_area03", "quyu02_04_lock", "quyu04_lock02",
                  "quyu04_CanUnLock", "ggqy04", 540.0f, 12, 0, 1.7f}},
        // clang-format on
    });
}

}  // namespace Config
