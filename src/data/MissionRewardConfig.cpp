/*
 * Fills the reward table with ten chests, five for each reward type, with active_exp rising from
 * 300 to 1500 in steps of 300.
 */
#include "data/MissionRewardConfig.h"

namespace Config {

void MissionRewardConfig::InitData() {
    // The first digit of an id is the reward type and the last the order, so 203 is type 2, chest
    // 3. A 203 in an item column is an item id, not that row.
    AddRows({
        {"101", {1, 1, 300, "kq_projectbox01", 100, -1, -1, -1, -1}},
        {"102", {1, 2, 600, "kq_projectbox01", 100, 100, -1, -1, -1}},
        {"103", {1, 3, 900, "kq_projectbox02", 100, 100, 203, -1, -1}},
        {"104", {1, 4, 1200, "kq_projectbox02", 100, 100, 107, -1, -1}},
        {"105", {1, 5, 1500, "kq_projectbox03", 100, 100, 107, -1, -1}},
        {"201", {2, 1, 300, "kq_projectbox01", 203, -1, -1, -1, -1}},
        {"202", {2, 2, 600, "kq_projectbox01", 203, 203, -1, -1, -1}},
        {"203", {2, 3, 900, "kq_projectbox02", 203, 203, 204, -1, -1}},
        {"204", {2, 4, 1200, "kq_projectbox02", 203, 203, 107, -1, -1}},
        {"205", {2, 5, 1500, "kq_projectbox03", 203, 203, 202, -1, -1}},
    });
}

}  // namespace Config
