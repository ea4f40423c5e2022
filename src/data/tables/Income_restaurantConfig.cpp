/*
 * Builds the restaurant furniture table in three steps: BuildRows expands the catalogue,
 * BlankKitchenTableSkill changes one of the rows, and InitData adds them all under running keys.
 * The catalogue skips type 14 but the keys do not, so 21 types of 12 levels fill "1" to "252"
 * without a gap. A key therefore can't be worked out from the type with a single formula. Prices
 * double up to level 5, then grow by 1.7 up to level 8 and by 1.5 up to level 11, and double at
 * level 12.
 */
#include "data/tables/Income_restaurantConfig.h"

#include <array>
#include <string>
#include <vector>

#include "data/tables/FurnitureTableBuilder.h"

namespace Config {
namespace {

using namespace FurnitureTableBuilder;

// CookSpeed and WaiterSpeed amounts are positive, EatSpeed amounts negative. Ladders can't be
// swapped between these kinds without turning the sign.
constexpr PowerUpType CookSpeed = PowerUpType::AddCookSpeed;
constexpr PowerUpType WaiterSpeed = PowerUpType::AddWaiterMoveSpeed;
constexpr PowerUpType EatSpeed = PowerUpType::AddEatSpeed;
// Dining pay, not the AddDepartmentPay that the same short name stands for in the ward and rehab
// tables.
constexpr PowerUpType Pay = PowerUpType::AddDiningPay;
constexpr PowerUpType Clean = PowerUpType::AddClean;

// ---- prices of levels 2 to 12 (a paid level 1 costs 2000) -------------------------------------------

constexpr std::array<float, 11> kPrices = {4000,   8000,   16000,  32000,  54400,  92480,
                                           157216, 235824, 353736, 530604, 1061208};

// ---- bonus ladders, levels 2 to 12 ------------------------------------------------------------------

constexpr std::array<float, 11> k5to38 = {5, 7, 8, 10, 13, 16, 19, 23, 28, 33, 38};
// Pay ladder of the plants, which give no other bonus. It goes on from 7 at the paid level 1,
// while pieces that pair Pay with a second kind start at 4 or free and use the lower k5to38.
constexpr std::array<float, 11> k9to75 = {9, 12, 15, 19, 24, 30, 37, 45, 54, 64, 75};
// -0.3 -> -0.01
constexpr std::array<float, 11> kNeg03to001 = {-0.3f,  -0.1f,  -0.05f, -0.04f, -0.03f, -0.02f,
                                               -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// -0.1 -> -0.01
constexpr std::array<float, 11> kNeg01to001 = {-0.1f,  -0.05f, -0.04f, -0.03f, -0.02f, -0.01f,
                                               -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// Serves two kinds. The free countertop gets CookSpeed 5 from level 2 on, and the fire
// extinguisher gets WaiterSpeed 5 at its paid level 1 and at every level after it.
constexpr std::array<float, 11> k5Flat = Flat<11>(5);
// CookSpeed of the work station and the kitchen table. It is lower than the countertop's 5, but
// these two also give Pay.
constexpr std::array<float, 11> k3Flat = Flat<11>(3);
constexpr std::array<float, 11> k005Flat = Flat<11>(0.05f);

// ---- texts: name, description, skill, icon ----------------------------------------------------------

constexpr Texts kCountertop{"h_furniture_44", "h_furniture_desc_44", "h_furniture_skill_32", "c_lvup_70"};
constexpr Texts kWorkStation{"h_furniture_45", "h_furniture_desc_45", "h_furniture_skill_36", "c_lvup_69"};
// Shares skill text 36 with the work station. BlankKitchenTableSkill replaces that key in the
// level 1 row of type 3, so the key given here reaches levels 2 to 12.
constexpr Texts kKitchenTable{"h_furniture_46", "h_furniture_desc_46", "h_furniture_skill_36", "c_lvup_72"};
constexpr Texts kTableSet{"h_furniture_47", "h_furniture_desc_47", "h_furniture_skill_37", "c_lvup_73"};
// Name, description and icon are the keys used in the other tables, but the skill text is 39
// instead of 06, because the second bonus here is WaiterSpeed and not Clean.
constexpr Texts kFireExtinguisher{"h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_39",
                                  "c_lvup_08"};
constexpr Texts kWaterDispenser{"h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_37", "c_lvup_14"};
constexpr Texts kWindow{"h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", "c_lvup_02"};
constexpr Texts kGarmentCabinet{"h_furniture_40", "h_furniture_desc_40", "h_furniture_skill_06", "c_lvup_68"};
// Free, yet on kNeg01to001 like the paid table sets, so its EatSpeed begins with -0.1 at level 2
// and the -0.3 step does not occur.
constexpr Texts kBench{"h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_37", "c_lvup_09"};
// Skill text 33 instead of the 06 of the other tables, since the plants give Pay without Clean
// here.
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_33", "c_lvup_18"};

// ---- catalogue, one line per type; there is no type 14 ---------------------------------------------

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, level 1, prices, bonuses at levels 2 to 12
    {1,  kCountertop, Numbered("diningroom_02", "diningroom_02"), kFree,   kPrices, {CookSpeed, k5Flat}},
    {2,  kWorkStation, Numbered("diningroom_03", "diningroom_03"), kFree,  kPrices, {CookSpeed, k3Flat}, {Pay, k5to38}},
    {3,  kKitchenTable, Numbered("diningroom_04", "diningroom_04"), kFree, kPrices, {CookSpeed, k3Flat}, {Pay, k5to38}},
    {4,  kTableSet, Numbered("diningroom_01a", "diningroom_01"), kFree,    kPrices, {EatSpeed, kNeg03to001}, {Pay, k5to38}},
    {5,  kTableSet, Numbered("diningroom_01b", "diningroom_01"), Paid(2000, {EatSpeed, -0.3f}, {Pay, 4}), kPrices, {EatSpeed, kNeg01to001}, {Pay, k5to38}},
    {6,  kTableSet, Numbered("diningroom_01c", "diningroom_01"), Paid(2000, {EatSpeed, -0.3f}, {Pay, 4}), kPrices, {EatSpeed, kNeg01to001}, {Pay, k5to38}},
    {7,  kTableSet, Numbered("diningroom_01d", "diningroom_01"), Paid(2000, {EatSpeed, -0.3f}, {Pay, 4}), kPrices, {EatSpeed, kNeg01to001}, {Pay, k5to38}},
    {8,  kTableSet, Numbered("diningroom_01e", "diningroom_01"), kFree,    kPrices, {EatSpeed, kNeg03to001}, {Pay, k5to38}},
    {9,  kTableSet, Numbered("diningroom_01f", "diningroom_01"), Paid(2000, {EatSpeed, -0.3f}, {Pay, 4}), kPrices, {EatSpeed, kNeg01to001}, {Pay, k5to38}},
    {10, kTableSet, Numbered("diningroom_01g", "diningroom_01"), Paid(2000, {EatSpeed, -0.3f}, {Pay, 4}), kPrices, {EatSpeed, kNeg01to001}, {Pay, k5to38}},
    {11, kTableSet, Numbered("diningroom_01h", "diningroom_01"), Paid(2000, {EatSpeed, -0.3f}, {Pay, 4}), kPrices, {EatSpeed, kNeg01to001}, {Pay, k5to38}},
    {12, kTableSet, Numbered("diningroom_01i", "diningroom_01"), Paid(2000, {EatSpeed, -0.3f}, {Pay, 4}), kPrices, {EatSpeed, kNeg01to001}, {Pay, k5to38}},
    {13, kTableSet, Numbered("diningroom_01j", "diningroom_01"), Paid(2000, {EatSpeed, -0.3f}, {Pay, 4}), kPrices, {EatSpeed, kNeg01to001}, {Pay, k5to38}},
    {15, kFireExtinguisher, Fixed("miehuoqi_group", "miehuoqi"), Paid(2000, {Pay, 4}, {WaiterSpeed, 5}), kPrices, {Pay, k5to38}, {WaiterSpeed, k5Flat}},
    {16, kWaterDispenser, Numbered("yinshuiji", "yinshuiji"), Paid(2000, {EatSpeed, -0.3f}, {Pay, 4}), kPrices, {EatSpeed, kNeg01to001}, {Pay, k5to38}},
    {17, kWindow, Numbered("chuanghu_a", "chuanghu"), Paid(2000, {Pay, 4}, {Clean, 0.05f}), kPrices, {Pay, k5to38}, {Clean, k005Flat}},
    {18, kWindow, Numbered("chuanghu_b", "chuanghu"), Paid(2000, {Pay, 4}, {Clean, 0.05f}), kPrices, {Pay, k5to38}, {Clean, k005Flat}},
    {19, kGarmentCabinet, Numbered("StaffRoom_wj03", "StaffRoom_wj03"), Paid(2000, {Pay, 4}, {Clean, 0.05f}), kPrices, {Pay, k5to38}, {Clean, k005Flat}},
    {20, kBench, Numbered("yizi02_a", "yizi02"), kFree,                    kPrices, {EatSpeed, kNeg01to001}, {Pay, k5to38}},
    {21, kPlant, Numbered("tree05_a", "tree05"), Paid(2000, {Pay, 7}),     kPrices, {Pay, k9to75}},
    {22, kPlant, Numbered("tree05_b", "tree05"), Paid(2000, {Pay, 7}),     kPrices, {Pay, k9to75}},
};
// clang-format on

// The kitchen table's level-1 row has the empty skill key; its skill text starts at level 2.
void BlankKitchenTableSkill(std::vector<FurnitureDataCell>& rows) {
    for (FurnitureDataCell& row : rows) {
        // Matches the row by type and level, not by position, so reordering the catalogue does no
        // harm. Renumbering the kitchen table does: the 3 here must follow its type number. One
        // row passes, the one that gets key "25" (2 * 12 + 1).
        if (row.type() != 3 || row.level() != 1) continue;
        // Rebuilds the whole cell from its own getters and changes the desc02 argument alone. The
        // arguments go by position, so their order has to match the constructor. The new cell is
        // complete before it is assigned, so reading row on the right side still gives the old
        // values.
        row = FurnitureDataCell(row.type(), row.level(), row.img(), row.model(), row.name(), row.desc01(), "",
                                row.type01(), row.mount01(), row.type02(), row.mount02(), row.type03(),
                                row.mount03(), row.money());
    }
}

}  // namespace

void Income_restaurantConfig::InitData() {
    // Not const, unlike in the other furniture tables, because the next call edits the rows in
    // place.
    std::vector<FurnitureDataCell> rows = BuildRows(kCatalogue);
    // Has to run before the loop, which turns the rows into table cells.
    BlankKitchenTableSkill(rows);
    // Up to type 13 the key is (type - 1) * 12 + level, and from type 15 on it is (type - 2) * 12
    // + level. Type 13 at level 12 has key "156" and type 15 at level 1 follows with "157".
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), ToCell<Income_restaurantCell>(rows[i]));
}

}  // namespace Config
