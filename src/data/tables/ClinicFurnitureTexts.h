#pragma once
// The language keys and icons of the furniture that every themed clinic holds: name, description, effect
// text, icon. Only the treatment instruments differ from clinic to clinic (their description).

#include "data/tables/FurnitureTableBuilder.h"

namespace Config::ClinicFurniture {

// The three cure devices of a clinic; the icon marks them as such.
constexpr FurnitureTableBuilder::Texts TreatmentInstrument(const char* desc01) {
    return {"h_furniture_11", desc01, "h_furniture_skill_11", "kq_lvup_main"};
}

// clang-format off
inline constexpr FurnitureTableBuilder::Texts kDesk{"h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_08", "c_lvup_19"};
inline constexpr FurnitureTableBuilder::Texts kChair{"h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_08", "c_lvup_13"};
inline constexpr FurnitureTableBuilder::Texts kLargeFileCabinet{"h_furniture_08", "h_furniture_desc_08", "h_furniture_skill_02", "c_lvup_06"};
inline constexpr FurnitureTableBuilder::Texts kBookcase{"h_furniture_09", "h_furniture_desc_09", "h_furniture_skill_02", "c_lvup_10"};
inline constexpr FurnitureTableBuilder::Texts kFileCabinet01{"h_furniture_01", "h_furniture_desc_01", "h_furniture_skill_01", "c_lvup_22"};
inline constexpr FurnitureTableBuilder::Texts kFileCabinet02{"h_furniture_02", "h_furniture_desc_02", "h_furniture_skill_05", "c_lvup_15"};
inline constexpr FurnitureTableBuilder::Texts kTrashCan{"h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_06", "c_lvup_07"};
inline constexpr FurnitureTableBuilder::Texts kFireExtinguisher{"h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", "c_lvup_08"};
inline constexpr FurnitureTableBuilder::Texts kWindow{"h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", "c_lvup_02"};
inline constexpr FurnitureTableBuilder::Texts kMedicalInstruments{"h_furniture_06", "h_furniture_desc_06", "h_furniture_skill_07", "c_lvup_05"};
inline constexpr FurnitureTableBuilder::Texts kLamp{"h_furniture_10", "h_furniture_desc_10", "h_furniture_skill_06", "c_lvup_11"};
inline constexpr FurnitureTableBuilder::Texts kFrame{"h_furniture_14", "h_furniture_desc_14", "h_furniture_skill_05", "c_lvup_04"};
inline constexpr FurnitureTableBuilder::Texts kWaterDispenser{"h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_05", "c_lvup_14"};
inline constexpr FurnitureTableBuilder::Texts kBench{"h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_05", "c_lvup_09"};
inline constexpr FurnitureTableBuilder::Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", "c_lvup_18"};
// clang-format on

}  // namespace Config::ClinicFurniture
