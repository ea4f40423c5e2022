/*
 * Fills the sign-in table with one row per day, keyed by the day number.
 */
#include "data/DaysLoginConfig.h"

namespace Config {

void DaysLoginConfig::InitData() {
    AddRows({
        {"1", {1, 100}},
        {"2", {2, 202}},
        {"3", {3, 100}},
        {"4", {4, 203}},
        {"5", {5, 202}},
        {"6", {6, 203}},
        {"7", {7, 204}},
    });
}

}  // namespace Config
