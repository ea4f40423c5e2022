/*
 * Fills the radio message table with twelve rows, ids 100 to 111, whose type is the id minus 99.
 * Each row names its clips four times, once per language, in the order cn, en, jp, kr; the jp and
 * kr columns repeat the hospital_en names.
 */
#include "data/RadioMsgConfig.h"

namespace Config {

void RadioMsgConfig::InitData() {
    // Row 100 is the one with several clips: nine names joined by commas without spaces, so
    // splitting at the comma needs no trimming. The number that ends a clip name matches across
    // the columns, as in hospital_cn_018 and hospital_en_018 for row 101, so a clip added to one
    // column belongs at the same place in the other three. The final value is cd, 5 for row 106
    // and 1 or 2 elsewhere.
    AddRows({
        // clang-format off
        {"100", {"idle broadcast, played at random", 1,
                 "hospital_cn_001,hospital_cn_002,hospital_cn_003,hospital_cn_004,hospital_cn_005,hospital_cn_025,hospital_cn_026,hospital_cn_027,hospital_cn_030",
                 "hospital_en_001,hospital_en_002,hospital_en_003,hospital_en_004,hospital_en_005,hospital_en_025,hospital_en_026,hospital_en_027,hospital_en_030",
                 "hospital_en_001,hospital_en_002,hospital_en_003,hospital_en_004,hospital_en_005,hospital_en_025,hospital_en_026,hospital_en_027,hospital_en_030",
                 "hospital_en_001,hospital_en_002,hospital_en_003,hospital_en_004,hospital_en_005,hospital_en_025,hospital_en_026,hospital_en_027,hospital_en_030",
                 1}},
        {"101", {"device broken", 2, "hospital_cn_018", "hospital_en_018", "hospital_en_018",
                 "hospital_en_018", 2}},
        {"102", {"staff resting", 3, "hospital_cn_019", "hospital_en_019", "hospital_en_019",
                 "hospital_en_019", 2}},
        {"103", {"death in treatment", 4, "hospital_cn_020", "hospital_en_020", "hospital_en_020",
                 "hospital_en_020", 2}},
        {"104", {"grim reaper arrived", 5, "hospital_cn_021", "hospital_en_021", "hospital_en_021",
                 "hospital_en_021", 2}},
        {"105", {"spy arrived", 6, "hospital_cn_022", "hospital_en_022", "hospital_en_022", "hospital_en_022",
                 2}},
        {"106", {"land can be extended", 7, "hospital_cn_023", "hospital_en_023", "hospital_en_023",
                 "hospital_en_023", 5}},
        {"107", {"too much trash", 8, "hospital_cn_024", "hospital_en_024", "hospital_en_024",
                 "hospital_en_024", 2}},
        {"108", {"department extended", 9, "hospital_cn_028", "hospital_en_028", "hospital_en_028",
                 "hospital_en_028", 1}},
        {"109", {"land extended", 10, "hospital_cn_029", "hospital_en_029", "hospital_en_029",
                 "hospital_en_029", 1}},
        {"110", {"a group of patients", 11, "hospital_cn_031", "hospital_en_031", "hospital_en_031",
                 "hospital_en_031", 1}},
        {"111", {"inspector", 12, "hospital_cn_032", "hospital_en_032", "hospital_en_032", "hospital_en_032",
                 1}},
        // clang-format on
    });
}

}  // namespace Config
