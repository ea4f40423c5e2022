/*
 * Supplies the six fixed rows of the event table, keyed "1" to "6", and nothing else. Each braced
 * list becomes one EventCell, so the header's constructor decides what a value means by its
 * position alone.
 */
#include "data/EventConfig.h"

namespace Config {

// In each row the key text and the second value, type, carry the same number; a new row should
// keep them equal. Row "4", for example, has type 4, num01 20, diamond -1 and cd 2.1.
void EventConfig::InitData() {
    // Most columns are strings, so two swapped neighbours still compile and only show up as wrong
    // data. In row "2", "h_fur_icon_add" lands in miniicon02, the 5 after it in num01, and the
    // later 5 before 6.1f in diamond.
    AddRows({
        // clang-format off
        {"1", {"OffLineRewards", 1, "h_eventname_01", "h_eventdesc_01", "item012", "h_money", "", -1,
               "h_eventdesc2_01", "101,102", "h_eventbutton_01", "h_eventbutton_01", "", 5, 0.0f, "item007",
               "h_eventicon_02", "hushi/hushi_SkeletonData", "aixin", "jiangshu", "", 1.0f, 3.0f, -1.0f,
               "idle"}},
        {"2", {"DoubleRevenues", 2, "h_eventname_02", "h_eventdesc_02", "item009", "h_money",
               "h_fur_icon_add", 5, "h_eventdesc2_02", "101,102", "h_eventbutton_02", "h_eventbutton_02", "",
               5, 6.1f, "item009", "h_eventicon_04", "Hero/Npc_01_SkeletonData", "aidehua_shuo", "", "", 3.0f,
               -1.0f, -1.0f, "aidehua"}},
        {"3", {"AutoClick", 3, "h_eventname_03", "h_eventdesc_03", "item010", "h_fur_ambulance",
               "h_fur_icon_add", 5, "h_eventdesc2_03", "101,102", "h_eventbutton_03", "h_eventbutton_03", "",
               5, 6.2f, "item010", "h_eventicon_03", "hushi/hushi_SkeletonData", "chijing", "jiangshu", "",
               1.0f, 3.0f, -1.0f, "idle"}},
        {"4", {"AddMoney", 4, "h_eventname_04", "h_eventdesc_04", "item012", "h_money", "", 20,
               "h_eventdesc2_04", "102,103", "h_eventbutton_01", "h_eventbutton_05", "", -1, 2.1f, "item007",
               "h_eventicon_02", "Hero/Npc_01_SkeletonData", "landi_shuo", "", "", 3.0f, -1.0f, -1.0f,
               "landi"}},
        {"5", {"AddDiamond", 5, "h_eventname_05", "h_eventdesc_05", "item013", "h_diamond", "", 5,
               "h_eventdesc2_05", "102,103", "h_eventbutton_01", "h_eventbutton_05", "", -1, 5.1f, "item008",
               "h_eventicon_01", "Hero/Npc_01_SkeletonData", "taode_shuo", "", "", 3.0f, -1.0f, -1.0f,
               "taode"}},
        {"6", {"AddPatient", 6, "h_eventname_06", "h_eventdesc_06", "item001", "h_fur_ambulance", "", 20,
               "h_eventdesc2_06", "101,102", "h_eventbutton_04", "h_eventbutton_04", "", 5, 3.1f, "item001",
               "h_eventicon_07", "Hero/Npc_01_SkeletonData", "babala_shuo", "", "", 3.0f, -1.0f, -1.0f,
               "babala"}},
        // clang-format on
    });
}

}  // namespace Config
