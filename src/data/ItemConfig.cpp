#include "data/ItemConfig.h"

namespace Config {

void ItemConfig::InitData() {
    AddRows({
        {"100", {"small amount of money", "item007", "h_item_10", "", 100, 5, 0}},
        {"101", {"five diamonds", "item008", "h_item_02", "", 101, 5, 0}},
        {"102", {"one honour point", "item003", "h_item_03", "", 102, 1, 0}},
        {"103", {"one recruiting ticket", "item006", "h_item_04", "", 103, 1, 0}},
        {"104", {"junior doctor pack", "item003", "h_item_05", "", 104, 1, 0}},
        {"105", {"middle doctor pack", "item004", "h_item_06", "", 105, 1, 0}},
        {"106", {"senior doctor pack", "item005", "h_item_07", "", 106, 1, 0}},
        {"107", {"five ordinary patients", "item001", "h_item_08", "", 107, 5, 0}},
        {"108", {"one VIP patient", "item002", "h_item_09", "", 108, 1, 0}},
        {"200", {"fixed money 1000", "item007", "h_item_01", "", 200, 1000, 0}},
        {"201", {"fixed money 2000", "item007", "h_item_01", "", 200, 2000, 0}},
        {"202", {"five diamonds", "item008", "h_item_02", "", 101, 5, 0}},
        {"203", {"some money", "item007", "h_item_11", "", 100, 10, 0}},
        {"204", {"large amount of money", "item007", "h_item_12", "", 100, 20, 0}},
    });
}

}  // namespace Config
