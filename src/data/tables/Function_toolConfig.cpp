/*
 * Fills the tool room table, where the bonuses act on cleaners and on the ghost count. The
 * catalogue lists 14 types on the same price ladder, P3, and InitData turns them into 168 rows
 * through BuildLadderRows. Rows are keyed by position, 12 to a type, so type 6 at level 3 gets key
 * "63". The furniture falls into three groups by effect text, and each group has its own set of
 * bonuses.
 */
#include "data/tables/Function_toolConfig.h"

#include <string>
#include <vector>

#include "data/tables/ClinicFurnitureLadders.h"

namespace Config {
namespace {

using namespace ClinicFurniture;
using enum PowerUpType;

// ---- texts: name, description, effect, icon -------------------------------------------------------------

// clang-format off
constexpr Texts kShelf{"h_furniture_20", "h_furniture_desc_20", "h_furniture_skill_15", "c_lvup_24"};
constexpr Texts kLadder{"h_furniture_21", "h_furniture_desc_21", "h_furniture_skill_16", "c_lvup_25"};
// Effect text 16 is shared by kLadder, kCleaningTools and kWaterDispenser, and their lines all
// pair AddCleanerFixSpeed from B31 with AddCleanerMoveSpeed from B33.
constexpr Texts kCleaningTools{"h_furniture_22", "h_furniture_desc_22", "h_furniture_skill_16", "c_lvup_01"};
// Effect text 18 goes with three bonuses, fix speed, move speed and ghost count, from ladders B30,
// B32 and B34. kBench is the other piece with this set.
constexpr Texts kSundryTools{"h_furniture_23", "h_furniture_desc_23", "h_furniture_skill_18", "c_lvup_23"};
constexpr Texts kGarmentCapArk{"h_furniture_40", "h_furniture_desc_40", "h_furniture_skill_15", "c_lvup_68"};
constexpr Texts kWaterDispenser{"h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_16", "c_lvup_14"};
// Effect text 15, also used by kShelf, kGarmentCapArk and kPlant, goes with AddGhostCount from B35
// and AddCleanerMoveSpeed from B33. Changing the bonuses of one such line leaves its text out of
// step with them.
constexpr Texts kWindow{"h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_15", "c_lvup_02"};
constexpr Texts kBench{"h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_18", "c_lvup_09"};
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_15", "c_lvup_18"};

// Types 1, 6 and 12 have a buy price of 0 and use From2 in every filled slot; the others cost 1500
// and use From1.
constexpr Line kCatalogue[] = {
    // type, texts, models, buy price, price ladder, bonus slots 1 to 3
    {1,  kShelf, Numbered("gongjujian04_01a", "gongjujian04"), 0, P3, From2(AddGhostCount, B35), From2(AddCleanerMoveSpeed, B33)},
    {2,  kShelf, Numbered("gongjujian04_01b", "gongjujian04"), 1500, P3, From1(AddGhostCount, B35), From1(AddCleanerMoveSpeed, B33)},
    {3,  kShelf, Numbered("gongjujian04_01c", "gongjujian04"), 1500, P3, From1(AddGhostCount, B35), From1(AddCleanerMoveSpeed, B33)},
    {4,  kLadder, Numbered("gongjujian03_01", "gongjujian03"), 1500, P3, From1(AddCleanerFixSpeed, B31), From1(AddCleanerMoveSpeed, B33)},
    {5,  kCleaningTools, Numbered("gongjujian01_01", "gongjujian01"), 1500, P3, From1(AddCleanerFixSpeed, B31), From1(AddCleanerMoveSpeed, B33)},
    {6,  kSundryTools, Numbered("gongjujian02_01a", "gongjujian02"), 0, P3, From2(AddCleanerFixSpeed, B30), From2(AddCleanerMoveSpeed, B32), From2(AddGhostCount, B34)},
    {7,  kSundryTools, Numbered("gongjujian02_01b", "gongjujian02"), 1500, P3, From1(AddCleanerFixSpeed, B30), From1(AddCleanerMoveSpeed, B32), From1(AddGhostCount, B34)},
    {8,  kGarmentCapArk, Numbered("StaffRoom_wj03", "StaffRoom_wj03"), 1500, P3, From1(AddGhostCount, B35), From1(AddCleanerMoveSpeed, B33)},
    {9,  kWaterDispenser, Numbered("yinshuiji", "yinshuiji"), 1500, P3, From1(AddCleanerFixSpeed, B31), From1(AddCleanerMoveSpeed, B33)},
    {10, kWindow, Numbered("chuanghu_a", "chuanghu"), 1500, P3, From1(AddGhostCount, B35), From1(AddCleanerMoveSpeed, B33)},
    {11, kWindow, Numbered("chuanghu_b", "chuanghu"), 1500, P3, From1(AddGhostCount, B35), From1(AddCleanerMoveSpeed, B33)},
    {12, kBench, Numbered("yizi02_group", "yizi02"), 0, P3, From2(AddCleanerFixSpeed, B30), From2(AddCleanerMoveSpeed, B32), From2(AddGhostCount, B34)},
    {13, kPlant, Numbered("tree05_a", "tree05"), 1500, P3, From1(AddGhostCount, B35), From1(AddCleanerMoveSpeed, B33)},
    {14, kPlant, Numbered("tree05_b", "tree05"), 1500, P3, From1(AddGhostCount, B35), From1(AddCleanerMoveSpeed, B33)},
};
// clang-format on

}  // namespace

// Private in the class; the friend declaration in the header is what lets the ConfigTable base
// reach it.
void Function_toolConfig::InitData() {
    const std::vector<FurnitureDataCell> rows = BuildLadderRows(kCatalogue);
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Function_toolCell>(rows[i]));
}

}  // namespace Config
