/*
 * Fills the security room table from a catalogue with one line per furniture type. InitData has
 * BuildLadderRows expand the lines into one row per level and then keys the rows by position
 * alone. With 12 levels a type, the key is (type - 1) * 12 + level, so type 7 at level 1 gets "73"
 * and type 20 at level 12 gets "240". Adding or removing a line shifts the keys of the rows behind
 * it, and the 240 in the header is this row count.
 */
#include "data/tables/Function_securityConfig.h"

#include <string>
#include <vector>

#include "data/tables/ClinicFurnitureLadders.h"

namespace Config {
namespace {

using namespace ClinicFurniture;
using enum PowerUpType;

// ---- texts: name, description, effect, icon -------------------------------------------------------------

// clang-format off
// Types 1 to 6 have no name, no texts and no icon.
constexpr Texts kUnnamed{"", "", "", ""};
// Types 7 to 12 are the only lines that fill all three bonus slots, and one effect text stands for
// the three.
constexpr Texts kChair{"h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_08", "c_lvup_13"};
constexpr Texts kFireExtinguisher{"h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", "c_lvup_08"};
constexpr Texts kWindow{"h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", "c_lvup_02"};
constexpr Texts kWaterDispenser{"h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_03", "c_lvup_14"};
constexpr Texts kBench{"h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_25", "c_lvup_09"};
// Shares its effect text with kPlant; types 19 and 20 both give AddClean from ladder B27 and
// nothing else.
constexpr Texts kTrashCan{"h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_04", "c_lvup_07"};
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_04", "c_lvup_18"};

// Lines must stay in type order, because the keys come from row positions and not from the type
// number. Lines with bonuses use From2 when the buy price is 0 and From1 when it is not. Type 16
// takes price ladder P9, types 17 and 18 take P10, the rest P8.
constexpr Line kCatalogue[] = {
    // type, texts, models, buy price, price ladder, bonus slots 1 to 3
    {1,  kUnnamed, Kept("jiankongqi_a"), 0, P8},
    {2,  kUnnamed, Kept("jiankongqi_b"), 150, P8},
    {3,  kUnnamed, Kept("jiankongqi_c"), 150, P8},
    {4,  kUnnamed, Kept("caokongtai_a"), 0, P8},
    {5,  kUnnamed, Kept("caokongtai_b"), 0, P8},
    {6,  kUnnamed, Kept("caokongtai_c"), 150, P8},
    {7,  kChair, Numbered("yizi_a", "yizi"), 0, P8, From2(AddCureSpeed, B6), From2(SubtractFail, B22), From2(AddDepartmentPay, B12)},
    {8,  kChair, Numbered("yizi_b", "yizi"), 0, P8, From2(AddCureSpeed, B6), From2(SubtractFail, B22), From2(AddDepartmentPay, B12)},
    {9,  kChair, Numbered("yizi_c", "yizi"), 0, P8, From2(AddCureSpeed, B6), From2(SubtractFail, B22), From2(AddDepartmentPay, B12)},
    {10, kChair, Numbered("yizi_d", "yizi"), 0, P8, From2(AddCureSpeed, B6), From2(SubtractFail, B22), From2(AddDepartmentPay, B12)},
    {11, kChair, Numbered("yizi_e", "yizi"), 0, P8, From2(AddCureSpeed, B6), From2(SubtractFail, B22), From2(AddDepartmentPay, B12)},
    {12, kChair, Numbered("yizi_f", "yizi"), 0, P8, From2(AddCureSpeed, B6), From2(SubtractFail, B22), From2(AddDepartmentPay, B12)},
    {13, kFireExtinguisher, Kept("miehuoqi_group"), 150, P8, From1(AddDepartmentPay, B17), From1(AddHappy, B3)},
    {14, kWindow, Numbered("chuanghu_a", "chuanghu"), 150, P8, From1(AddDepartmentPay, B17), From1(AddClean, B26)},
    {15, kWindow, Numbered("chuanghu_b", "chuanghu"), 150, P8, From1(AddDepartmentPay, B17), From1(AddClean, B26)},
    {16, kWaterDispenser, Numbered("yinshuiji", "yinshuiji"), 1000, P9, From1(AddHappy, B2)},
    {17, kBench, Numbered("yizi02_a", "yizi02"), 0, P10, From2(AddHappy, B2), From2(AddAllDepartmentPay, B21)},
    {18, kBench, Numbered("yizi02_b", "yizi02"), 0, P10, From2(AddHappy, B2), From2(AddAllDepartmentPay, B21)},
    {19, kTrashCan, Numbered("lajitong", "lajitong"), 150, P8, From1(AddClean, B27)},
    {20, kPlant, Numbered("tree05_a", "tree05"), 150, P8, From1(AddClean, B27)},
};
// clang-format on

}  // namespace

void Function_securityConfig::InitData() {
    const std::vector<FurnitureDataCell> rows = BuildLadderRows(kCatalogue);
    // Keys start at "1" while i starts at 0. ToCell copies each shared row into the row class this
    // table is declared with.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Function_securityCell>(rows[i]));
}

}  // namespace Config
