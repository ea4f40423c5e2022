/*
 * Fills three reward rows, each with a single bonus field set.
 */
#include "data/TrashbonusConfig.h"

namespace Config {

void TrashbonusConfig::InitData() {
    AddRows({
        {"1", {960, 100.0f, -1, -1}},
        {"2", {30, -1.0f, 1, -1}},
        {"3", {10, -1.0f, 2, -1}},
    });
}

}  // namespace Config
