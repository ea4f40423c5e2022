/*
 * Supplies the department rows, keyed by the consecutive ids 1000 to 1017. ConfigTable calls
 * InitData while it builds the instance, and the rows are then read through getCell by text or
 * integer id. Rows 1001 and 1002 belong to hospital 2 and leave the scene object and second
 * description empty; the other rows belong to hospital 1.
 */
#include "data/DepartmentConfig.h"

namespace Config {

// Runs on a table that was just cleared. AddRow throws std::logic_error on a repeated key, so a
// new department needs an unused id, and the count given to ConfigTable in the header has to grow
// with it.
void DepartmentConfig::InitData() {
    // Values follow the constructor of DepartmentCell. Row "1008" reads: hospital 1, region 1,
    // type 32, basic_money 20, money 10000, time 30, powerid 25. The type is not derivable from
    // the key: "1004" has type 5, but "1005" has type 7. A powertype of -1 comes with a powermount
    // of -1.0; the other rows have powertype 9 or 18 and a powermount from -0.5 to -0.2. Where
    // cureDevice_lock is filled, it has as many comma-separated entries as cureDevice, and its
    // first entry is "0".
    AddRows({
        // clang-format off
        {"1000", {1, 4, "trophy_002", "machine001", "h_keshi_01", 1, "Scene02_fj14", 300, 1560000, 0, 0, 0,
                  "h_keshi_desc_01", "h_keshi_desc02001", "keshi01_03a,keshi01_03b,keshi01_03c",
                  "0,bu_qiongbi_a,bu_qiongbi_b", 10, 9, -0.5f, 1.5f, 360.0f, 3, "h_overview_06"}},
        {"1001", {2, 1, "trophy_003", "machine002", "h_keshi_02", 2, "", 0, 0, 0, 0, 0, "h_keshi_desc_02", "",
                  "keshi02_03", "", 0, -1, -1.0f, 1.0f, 0.0f, 3, "h_overview_06"}},
        {"1002", {2, 1, "trophy_004", "machine003", "h_keshi_03", 3, "", 0, 0, 0, 0, 0, "h_keshi_desc_03", "",
                  "keshi03_02", "", 0, -1, -1.0f, 1.0f, 0.0f, 3, "h_overview_06"}},
        {"1003", {1, 1, "trophy_005", "machine004", "h_keshi_04", 4, "Scene02_fj01", 50, 0, 0, 0, 0,
                  "h_keshi_desc_04", "h_keshi_desc02001", "keshi04_01a,keshi04_01b,keshi04_01c",
                  "0,bu_erciyuan_a,bu_erciyuan_b", 100, -1, -1.0f, 1.0f, 0.0f, 3, "h_overview_06"}},
        {"1004", {1, 4, "trophy_006", "machine005", "h_keshi_05", 5, "Scene02_fj15", 400, 2400000, 0, 0, 0,
                  "h_keshi_desc_05", "h_keshi_desc02001", "keshi05_01a,keshi05_01b,keshi05_01c",
                  "0,bu_datou_a,bu_datou_b", 10, 9, -0.4f, 2.3f, 540.0f, 3, "h_overview_06"}},
        {"1005", {1, 3, "trophy_026", "machine007", "h_keshi_07", 7, "Scene02_fj10", 200, 460000, 0, 0, 0,
                  "h_keshi_desc_07", "h_keshi_desc02001", "keshi06_02a,keshi06_02b,keshi06_02c",
                  "0,bu_qingwa_a,bu_qingwa_b", 10, 9, -0.3f, 2.3f, 120.0f, 3, "h_overview_06"}},
        {"1006", {1, 2, "trophy_027", "machine008", "h_keshi_08", 8, "Scene02_fj06", 100, 30000, 0, 0, 0,
                  "h_keshi_desc_08", "h_keshi_desc02001", "keshi06_01a,keshi06_01b,keshi06_01c",
                  "0,bu_sangshi_a,bu_sangshi_b", 10, 9, -0.3f, 2.0f, 60.0f, 3, "h_overview_06"}},
        {"1007", {1, 3, "c_room_bed", "room_bed", "h_name_room02", 31, "Scene02_fj11", 250, 920000, 0, 0, 0,
                  "h_keshi_desc_09", "h_keshi_desc02003", "2", "", 10, 18, -0.4f, 2.3f, 180.0f, 3,
                  "h_overview_13"}},
        {"1008", {1, 1, "c_room_med", "room_med", "h_name_room03", 32, "Scene02_fj03", 20, 10000, 0, 0, 0,
                  "h_keshi_desc_11", "h_keshi_desc02002", "1,1", "", 10, 18, -0.2f, 2.0f, 30.0f, 25,
                  "h_overview_13"}},
        {"1009", {1, 4, "c_room_rehab", "room_rehab", "h_name_room04", 30, "Scene02_fj13", 400, 2000000, 0, 0,
                  0, "h_keshi_desc_10", "h_keshi_desc02004", "1", "", 10, 18, -0.4f, 2.3f, 420.0f, 3,
                  "h_overview_13"}},
        {"1010", {1, 2, "c_room_wc", "room_wc", "h_name_room05", 51, "Scene02_fj07", 0, 0, 0, 0, 0,
                  "h_keshi_desc_12", "", "8", "", 10, -1, -1.0f, 1.0f, 0.0f, 6, "h_overview_10"}},
        {"1011", {1, 3, "c_room_clean", "room_tool", "h_name_room06", 50, "Scene02_fj09", 0, 0, 0, 0, 0,
                  "h_keshi_desc_13", "", "1,2,4", "", 10, -1, -1.0f, 1.0f, 0.0f, 14, "h_overview_13"}},
        {"1012", {1, 1, "kq_lvup_host", "room_qiantai", "h_name_room08", 20, "ggqy01", 0, 0, 0, 0, 0,
                  "h_keshi_desc_14", "", "Scene02_qiantai", "", 10, -1, -1.0f, 1.0f, 0.0f, 9,
                  "h_overview_12"}},
        {"1013", {1, 1, "kq_lvup_restroom", "room_rest", "h_name_room09", 52, "Scene02_fj02", 100, 3000, 0, 0,
                  0, "h_keshi_desc_15", "h_keshi_desc02006", "1", "", 10, 9, -0.3f, 1.5f, 15.0f, 35,
                  "h_overview_10"}},
        {"1014", {1, 2, "c_lvup_eat", "room_eat", "h_name_room10", 53, "Scene02_fj04", 200, 200000, 0, 0, 0,
                  "h_keshi_desc_16", "h_keshi_desc02005", "1,2,3", "", 10, 9, -0.3f, 2.0f, 120.0f, 22,
                  "h_overview_11"}},
        {"1015", {1, 2, "c_lvup_emer", "room_emer", "h_name_room11", 54, "Scene02_fj05", 150, 80000, 0, 0, 0,
                  "h_keshi_desc_17", "h_keshi_desc02008", "1,13,7", "", 10, 9, -0.3f, 2.3f, 90.0f, 29,
                  "h_overview_06"}},
        {"1016", {1, 3, "c_lvup_46", "room_office", "h_name_room13", 99, "Scene02_fj08", 0, 460000, 0, 0, 0,
                  "h_keshi_desc_19", "h_keshi_desc02009", "1", "", 10, -1, -1.0f, 1.0f, 120.0f, 4,
                  "h_overview_14"}},
        {"1017", {1, 4, "c_lvup_47", "room_security", "h_name_room12", 55, "Scene02_fj12", 0, 999999999, 0, 0,
                  0, "h_keshi_desc_18", "h_keshi_desc02007", "1", "", 10, -1, -1.0f, 1.5f, 999999.0f, 30,
                  "h_overview_15"}},
        // clang-format on
    });
}

}  // namespace Config
