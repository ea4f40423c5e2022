/*
 * Fills the mission table with two parallel sets of thirteen rows, ids from 100 for type 1 and
 * from 200 for type 2. Rows whose ids differ by 100 share subtype, text, icon and points and
 * differ in the target, which is six times larger for type 2.
 */
#include "data/MissionsConfig.h"

namespace Config {

void MissionsConfig::InitData() {
    // Keep the pairs in step when editing: 107 asks for 60 and 207 for 6 x 60 = 360. The points of
    // one type add up to 1900, above the top active_exp of 1500 in MissionRewardConfig, so
    // lowering them narrows that margin.
    AddRows({
        {"100", {1, 1, 1, "h_missionname_01", "trophy_009", 150}},
        {"101", {1, 2, 4, "h_missionname_02", "trophy_017", 150}},
        {"102", {1, 3, 6, "h_missionname_03", "trophy_031", 200}},
        {"103", {1, 4, 30, "h_missionname_04", "trophy_001", 150}},
        {"104", {1, 17, 1, "h_missionname_27", "trophy_010", 150}},
        {"105", {1, 15, 1, "h_missionname_06", "c_lvup_33", 150}},
        {"106", {1, 16, 3, "h_missionname_25", "kq_lvup_repair", 150}},
        {"107", {1, 9, 60, "h_missionname_09", "trophy_007", 100}},
        {"108", {1, 12, 6, "h_missionname_20", "trophy_020", 150}},
        {"109", {1, 13, 4, "h_missionname_19", "trophy_034", 150}},
        {"110", {1, 14, 5, "h_missionname_21", "trophy_033", 150}},
        {"111", {1, 19, 15, "h_missionname_28", "c_lvup_42", 150}},
        {"199", {1, 999, 11, "h_missionname_11", "trophy_030", 100}},
        {"200", {2, 1, 6, "h_missionname_01", "trophy_009", 150}},
        {"201", {2, 2, 24, "h_missionname_02", "trophy_017", 150}},
        {"202", {2, 3, 36, "h_missionname_03", "trophy_031", 200}},
        {"203", {2, 4, 180, "h_missionname_04", "trophy_001", 150}},
        {"204", {2, 17, 6, "h_missionname_27", "trophy_010", 150}},
        {"205", {2, 15, 6, "h_missionname_06", "c_lvup_33", 150}},
        {"206", {2, 16, 18, "h_missionname_25", "kq_lvup_repair", 150}},
        {"207", {2, 9, 360, "h_missionname_09", "trophy_007", 100}},
        {"208", {2, 12, 36, "h_missionname_20", "trophy_020", 150}},
        {"209", {2, 13, 24, "h_missionname_19", "trophy_034", 150}},
        {"210", {2, 14, 30, "h_missionname_21", "trophy_033", 150}},
        {"211", {2, 19, 90, "h_missionname_28", "c_lvup_42", 150}},
        {"299", {2, 999, 66, "h_missionname_11", "trophy_030", 100}},
    });
}

}  // namespace Config
