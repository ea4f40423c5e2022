/*
 * Fills the table with sixteen fixed rows, each a text key followed by hospital number, department
 * number and object text.
 */
#include "data/SceneInfoConfig.h"

namespace Config {

// Commas inside an object text are not split here: row 210 keeps "scenes_kj/qiantai01,scenes_kj"
// as one string.
void SceneInfoConfig::InitData() {
    AddRows({
        {"200", {1, 1, "keshi05"}},
        {"201", {1, 7, "keshi02"}},
        {"202", {1, 8, "keshi03"}},
        {"203", {1, 4, "keshi01"}},
        {"204", {1, 5, "keshi04"}},
        {"205", {1, 30, "Rehabilitation center"}},
        {"206", {1, 31, "Ward"}},
        {"207", {1, 32, "Pharmacy"}},
        {"208", {1, 50, "Tool room"}},
        {"209", {1, 51, "Washroom"}},
        {"210", {1, 20, "scenes_kj/qiantai01,scenes_kj"}},
        {"211", {1, 52, "StaffRoom"}},
        {"212", {1, 53, "diningroom"}},
        {"213", {1, 54, "Emergency"}},
        {"214", {1, 99, "office,scenes_kj"}},
        {"215", {1, 55, "baoanting"}},
    });
}

}  // namespace Config
