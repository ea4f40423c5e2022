/*
 * Fills the table with twelve fixed rows of name, item id, multiple and weight.
 */
#include "data/SlotConfig.h"

namespace Config {

void SlotConfig::InitData() {
    // The key is not the item id: row 111 gives item 101. The weights add up to 4050, and rows
    // 104, 105, 106, 108 and 109 have weight 0.
    AddRows({
        {"100", {"empty field", -1, -1, 100}},
        {"101", {"small amount of money", 100, 1, 1500}},
        {"102", {"five diamonds (item 202)", 202, 1, 200}},
        {"103", {"some money", 203, 1, 1000}},
        {"111", {"five diamonds (item 101)", 101, 1, 50}},
        {"104", {"junior doctor pack", 104, 1, 0}},
        {"105", {"middle doctor pack", 105, 1, 0}},
        {"106", {"senior doctor pack", 106, 1, 0}},
        {"107", {"five ordinary patients", 107, 1, 800}},
        {"108", {"one VIP patient", 108, 1, 0}},
        {"109", {"one honour point", 102, 1, 0}},
        {"110", {"large amount of money", 204, 1, 400}},
    });
}

}  // namespace Config
