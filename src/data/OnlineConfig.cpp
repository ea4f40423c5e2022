/*
 * Fills the table with nine chests, ids 1 to 9, whose times rise from 1 to 120 and whose icon
 * changes after every third row.
 */
#include "data/OnlineConfig.h"

namespace Config {

void OnlineConfig::InitData() {
    AddRows({
        {"1", {1, "h_timeturesure_01", 100, -1, -1}},
        {"2", {2, "h_timeturesure_01", 100, 100, -1}},
        {"3", {3, "h_timeturesure_01", 107, -1, -1}},
        {"4", {5, "h_timeturesure_02", 100, 100, 100}},
        {"5", {10, "h_timeturesure_02", 107, 100, -1}},
        {"6", {15, "h_timeturesure_02", 203, -1, -1}},
        {"7", {30, "h_timeturesure_03", 203, 100, -1}},
        {"8", {60, "h_timeturesure_03", 204, -1, -1}},
        {"9", {120, "h_timeturesure_03", 202, 107, -1}},
    });
}

}  // namespace Config
