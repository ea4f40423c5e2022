/*
 * Fills the surgical-tool table with seven rows, keyed "100" to "106", whose image number and type
 * both count from 1.
 */
#include "data/SurgeryEquipConfig.h"

namespace Config {

void SurgeryEquipConfig::InitData() {
    AddRows({
        {"100", {"01", "cotton swab", 1}},
        {"101", {"02", "scalpel", 2}},
        {"102", {"03", "saw", 3}},
        {"103", {"04", "bandage", 4}},
        {"104", {"05", "adhesive tape", 5}},
        {"105", {"06", "haemostat", 6}},
        {"106", {"07", "suture", 7}},
    });
}

}  // namespace Config
