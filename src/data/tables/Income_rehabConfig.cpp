/*
 * Builds the recovery-room furniture table by expanding one constexpr line per type into twelve
 * level rows, which InitData stores under running keys. The vending machines take the cheaper of
 * two price ladders, the other types the main one. Both ladders double up to level 5, grow by 1.7
 * up to level 8 and by 1.5 up to level 11, then double again at level 12. On the main ladder that
 * gives 56000 at level 5, 95200 at level 6, 412692 at level 9 and 1857114 at level 12. Prices and
 * bonuses pair up by index, entry 0 being level 2.
 */
#include "data/tables/Income_rehabConfig.h"

#include <array>
#include <string>
#include <vector>

#include "data/tables/FurnitureTableBuilder.h"

namespace Config {
namespace {

using namespace FurnitureTableBuilder;

constexpr PowerUpType Pay = PowerUpType::AddDepartmentPay;
// CureSpeed amounts are negative here. Paid walking machine 4 has Pay 5 alone at level 1 and gets
// -0.3 at level 2, just like the free machine 1, so paying for level 1 brings no lead on this
// ladder.
constexpr PowerUpType CureSpeed = PowerUpType::AddCureSpeed;
constexpr PowerUpType Clean = PowerUpType::AddClean;
constexpr PowerUpType Happy = PowerUpType::AddHappy;
// Kept apart from Pay: the two vending machines give MachinePay and no Pay, while the other types,
// except the frame, give Pay.
constexpr PowerUpType MachinePay = PowerUpType::AddMachinePay;

// ---- prices of levels 2 to 12 -----------------------------------------------------------------------

// Main ladder; a paid level 1 costs 3500.
constexpr std::array<float, 11> kPrices = {7000,   14000,  28000,  56000,  95200,  161840,
                                           275128, 412692, 619038, 928557, 1857114};
// Vending machines; a paid level 1 costs 1500.
constexpr std::array<float, 11> kVendingPrices = {3000,   6000,   12000,  24000,  40800, 69360,
                                                  117912, 176868, 265302, 397953, 795906};

// ---- bonus ladders, levels 2 to 12 ------------------------------------------------------------------

constexpr std::array<float, 11> k6to44 = {6, 8, 10, 12, 15, 19, 23, 27, 32, 38, 44};
// -0.3 -> -0.01
constexpr std::array<float, 11> kNeg03to001 = {-0.3f,  -0.1f,  -0.05f, -0.04f, -0.03f, -0.02f,
                                               -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// The pieces with Clean are all paid and list 0.05 for level 1 as well, so the bonus is the same
// at all twelve levels and only their Pay grows.
constexpr std::array<float, 11> k005Flat = Flat<11>(0.05f);
// The free benches list nothing for level 1 and begin with Happy 5 at level 2. The paid water
// dispensers also list 5 for level 1 and so have it at every level.
constexpr std::array<float, 11> k5Flat = Flat<11>(5);
// Ladder of MachinePay. Machine 20 costs 1500 and gives 3 at level 1, machine 19 is free and lists
// nothing there; from level 2 on, both give the same 4, 5, 7 and so forth.
constexpr std::array<float, 11> k4to45 = {4, 5, 7, 9, 12, 15, 19, 24, 30, 37, 45};

// ---- texts: name, description, skill, icon ----------------------------------------------------------

constexpr Texts kWalkingMachine{"h_furniture_26", "h_furniture_desc_26", "h_furniture_skill_12", "c_lvup_27"};
// Stairs, walking machines and paths share skill text 12 and the same pair of ladders, Pay first
// and CureSpeed second. They differ in their name, description and icon keys.
constexpr Texts kStairs{"h_furniture_27", "h_furniture_desc_27", "h_furniture_skill_12", "c_lvup_38"};
constexpr Texts kPath{"h_furniture_28", "h_furniture_desc_28", "h_furniture_skill_12", "c_lvup_39"};
// Skill text 06 marks the pieces with Pay and Clean, in either order: this cabinet, the window,
// the trash can, the fire extinguisher and the plant.
constexpr Texts kGarmentCabinet{"h_furniture_40", "h_furniture_desc_40", "h_furniture_skill_06", "c_lvup_68"};
// Uses a text set of its own, but its skill key, prices and ladders match those of kBench. Types
// 15 to 18 and 29 to 34 therefore differ in texts and models, not in amounts.
constexpr Texts kRestBench{"h_furniture_29", "h_furniture_desc_29", "h_furniture_skill_05", "c_lvup_26"};
// Vending prices are 3/7 of the main ladder at every level: 1500 against 3500 at level 1, 3000
// against 7000 at level 2, 795906 against 1857114 at level 12. Changing one ladder alone breaks
// this ratio.
constexpr Texts kVendingMachine{"h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", "c_lvup_20"};
// Skill text 05 fits Pay and Happy. The pharmacy's dispenser has the same name and description
// keys but skill text 50, since it gives Speed and Pay there; the two numbers are easy to mix up.
constexpr Texts kWaterDispenser{"h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_05", "c_lvup_14"};
constexpr Texts kWindow{"h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", "c_lvup_02"};
// The frame gives CureSpeed alone, -0.5 at the paid level 1. It then takes kNeg03to001 from level
// 2, so its amounts run -0.5, -0.3, -0.1.
constexpr Texts kFrame{"h_furniture_14", "h_furniture_desc_14", "h_furniture_skill_01", "c_lvup_04"};
constexpr Texts kTrashCan{"h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_06", "c_lvup_07"};
constexpr Texts kFireExtinguisher{"h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06",
                                  "c_lvup_08"};
constexpr Texts kBench{"h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_05", "c_lvup_09"};
// Plants list Clean first and Pay second, the reverse of the windows. The level 1 bonuses and the
// ladders must keep the same order, so that Clean goes on from 0.05 to 0.05 and Pay from 5 to 6;
// swapping one pair alone would change the kind in each place between levels 1 and 2.
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", "c_lvup_18"};

// ---- catalogue, one line per type -------------------------------------------------------------------

// The paid walking machines 4, 6, 7, 8 and stairs 10 add no cure speed at level 1; it starts at level 2.
// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, level 1, prices, bonuses at levels 2 to 12
    {1,  kWalkingMachine, Kept("kfzx_04a_a"), kFree,                kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {2,  kWalkingMachine, Kept("kfzx_04a_b"), kFree,                kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {3,  kWalkingMachine, Kept("kfzx_04a_c"), kFree,                kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {4,  kWalkingMachine, Kept("kfzx_04a_d"), Paid(3500, {Pay, 5}), kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {5,  kWalkingMachine, Kept("kfzx_04a_e"), kFree,                kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {6,  kWalkingMachine, Kept("kfzx_04a_f"), Paid(3500, {Pay, 5}), kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {7,  kWalkingMachine, Kept("kfzx_04a_g"), Paid(3500, {Pay, 5}), kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {8,  kWalkingMachine, Kept("kfzx_04a_h"), Paid(3500, {Pay, 5}), kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {9,  kStairs, Kept("kfzx_02a"), kFree,                          kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {10, kStairs, Kept("kfzx_02b"), Paid(3500, {Pay, 5}),           kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {11, kPath, Kept("kfzx_03a"), kFree,                            kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {12, kPath, Kept("kfzx_03b"), kFree,                            kPrices, {Pay, k6to44}, {CureSpeed, kNeg03to001}},
    {13, kGarmentCabinet, Numbered("StaffRoom_wj03a", "StaffRoom_wj03"), Paid(3500, {Pay, 5}, {Clean, 0.05f}), kPrices, {Pay, k6to44}, {Clean, k005Flat}},
    {14, kGarmentCabinet, Numbered("StaffRoom_wj03b", "StaffRoom_wj03"), Paid(3500, {Pay, 5}, {Clean, 0.05f}), kPrices, {Pay, k6to44}, {Clean, k005Flat}},
    {15, kRestBench, Kept("kfzx_05a"), kFree,                       kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {16, kRestBench, Kept("kfzx_05b"), kFree,                       kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {17, kRestBench, Kept("kfzx_05c"), kFree,                       kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {18, kRestBench, Kept("kfzx_05d"), kFree,                       kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {19, kVendingMachine, Numbered("Machine_k", "Machine"), kFree,  kVendingPrices, {MachinePay, k4to45}},
    {20, kVendingMachine, Numbered("Machine_l", "Machine"), Paid(1500, {MachinePay, 3}), kVendingPrices, {MachinePay, k4to45}},
    {21, kWaterDispenser, Numbered("yinshuiji_a", "yinshuiji"), Paid(3500, {Pay, 5}, {Happy, 5}), kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {22, kWaterDispenser, Numbered("yinshuiji_b", "yinshuiji"), Paid(3500, {Pay, 5}, {Happy, 5}), kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {23, kWaterDispenser, Numbered("yinshuiji_c", "yinshuiji"), Paid(3500, {Pay, 5}, {Happy, 5}), kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {24, kWindow, Numbered("chuanghu_a", "chuanghu"), Paid(3500, {Pay, 5}, {Clean, 0.05f}), kPrices, {Pay, k6to44}, {Clean, k005Flat}},
    {25, kWindow, Numbered("chuanghu_b", "chuanghu"), Paid(3500, {Pay, 5}, {Clean, 0.05f}), kPrices, {Pay, k6to44}, {Clean, k005Flat}},
    {26, kFrame, Numbered("picture", "picture"), Paid(3500, {CureSpeed, -0.5f}), kPrices, {CureSpeed, kNeg03to001}},
    {27, kTrashCan, Numbered("lajitong", "lajitong"), Paid(3500, {Pay, 5}, {Clean, 0.05f}), kPrices, {Pay, k6to44}, {Clean, k005Flat}},
    {28, kFireExtinguisher, Fixed("miehuoqi_group", "miehuoqi"), Paid(3500, {Pay, 5}, {Clean, 0.05f}), kPrices, {Pay, k6to44}, {Clean, k005Flat}},
    {29, kBench, Numbered("yizi02_a", "yizi02"), kFree,             kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {30, kBench, Numbered("yizi02_b", "yizi02"), kFree,             kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {31, kBench, Numbered("yizi02_c", "yizi02"), kFree,             kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {32, kBench, Numbered("yizi02_d", "yizi02"), kFree,             kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {33, kBench, Numbered("yizi02_e", "yizi02"), kFree,             kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {34, kBench, Numbered("yizi02_f", "yizi02"), kFree,             kPrices, {Pay, k6to44}, {Happy, k5Flat}},
    {35, kPlant, Numbered("tree05_a", "tree05"), Paid(3500, {Clean, 0.05f}, {Pay, 5}), kPrices, {Clean, k005Flat}, {Pay, k6to44}},
    {36, kPlant, Numbered("tree05_b", "tree05"), Paid(3500, {Clean, 0.05f}, {Pay, 5}), kPrices, {Clean, k005Flat}, {Pay, k6to44}},
    {37, kPlant, Numbered("tree05_c", "tree05"), Paid(3500, {Clean, 0.05f}, {Pay, 5}), kPrices, {Clean, k005Flat}, {Pay, k6to44}},
    {38, kPlant, Numbered("tree05_d", "tree05"), Paid(3500, {Clean, 0.05f}, {Pay, 5}), kPrices, {Clean, k005Flat}, {Pay, k6to44}},
    {39, kPlant, Numbered("tree05_e", "tree05"), Paid(3500, {Clean, 0.05f}, {Pay, 5}), kPrices, {Clean, k005Flat}, {Pay, k6to44}},
};
// clang-format on

}  // namespace

void Income_rehabConfig::InitData() {
    const std::vector<FurnitureDataCell> rows = BuildRows(kCatalogue);
    // The key counts rows, not types, and gives (type - 1) * 12 + level because types 1 to 39 have
    // no gap. Type 20 at level 2 is row 19 * 12 + 2 = 230, with price 3000 and MachinePay 4.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), ToCell<Income_rehabCell>(rows[i]));
}

}  // namespace Config
