/*
 * Builds the pharmacy furniture table from a compact constexpr catalogue with one line per
 * furniture type. A line joins text keys, models, a free or paid level 1, the price ladder and one
 * or two bonus ladders whose first entry belongs to level 2. BuildRows expands the 21 lines to 252
 * rows, and InitData adds them under keys counted from 1. A key comes from the position of its
 * row, so inserting or removing a line shifts the keys of the rows behind it.
 */
#include "data/tables/Income_pharmacyConfig.h"

#include <array>
#include <string>
#include <vector>

#include "data/tables/FurnitureTableBuilder.h"

namespace Config {
namespace {

using namespace FurnitureTableBuilder;

// Pay stands for another power-up in other tables: AddDiningPay in the restaurant,
// AddDepartmentPay in the ward and rehab tables. A catalogue line copied between the files can
// compile and still give a different bonus.
constexpr PowerUpType Pay = PowerUpType::AddPharmacyPay;
// Speed amounts are negative throughout this table and shrink towards -0.01 as the level rises.
constexpr PowerUpType Speed = PowerUpType::AddPharmaSpeed;
constexpr PowerUpType Clean = PowerUpType::AddClean;

// ---- prices of levels 2 to 12 (a paid level 1 costs 1000) -------------------------------------------

// Off the doubling rule at levels 6 to 11 (0.85 and 0.75 of it, cut down); copied as listed.
constexpr std::array<float, 11> kPrices = {2000,  4000,  8000,   16000,  23120, 39304,
                                           66816, 88434, 132651, 198976, 530604};

// ---- bonus ladders, levels 2 to 12 ------------------------------------------------------------------

constexpr std::array<float, 11> k4to45 = {4, 5, 7, 9, 12, 15, 19, 24, 30, 37, 45};
// Follows a level 1 amount of 2 on the paid lines: 2, then 3 at levels 2 and 3, then 4 at level 4.
// Dropping one of the two 3s would still compile, but it would move the later amounts one level
// down and leave 0 for level 12.
constexpr std::array<float, 11> k3to23 = {3, 3, 4, 5, 7, 8, 10, 13, 16, 19, 23};
// -0.3 -> -0.01
constexpr std::array<float, 11> kNeg03to001 = {-0.3f,  -0.1f,  -0.05f, -0.04f, -0.03f, -0.02f,
                                               -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// -0.1 -> -0.01
constexpr std::array<float, 11> kNeg01to001 = {-0.1f,  -0.05f, -0.04f, -0.03f, -0.02f, -0.01f,
                                               -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// Equals the 0.1 that the lines using it list for their paid level 1, so Clean stays at 0.1 from
// level 1 to level 12.
constexpr std::array<float, 11> k01Flat = Flat<11>(0.1f);

// ---- texts: name, description, skill, icon ----------------------------------------------------------

constexpr Texts kMedicineCabinet{"h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_51",
                                 "c_lvup_28"};
// Laptop 8 is free and gets its first Speed bonus, -0.3, at level 2. Laptops 9 to 11 have that
// -0.3 at their paid level 1 and go on with kNeg01to001, so they run one level ahead: -0.1 at
// level 2, which laptop 8 reaches at level 3.
constexpr Texts kLaptop{"h_furniture_31", "h_furniture_desc_31", "h_furniture_skill_50", "c_lvup_30"};
// Skill text 06 goes with the pieces that give Pay and Clean: window, trash can, fire extinguisher
// and plant.
constexpr Texts kWindow{"h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", "c_lvup_02"};
// The frame gives Speed alone: -0.5 at the paid level 1, then -0.3 at level 2 and -0.1 at level 3.
constexpr Texts kFrame{"h_furniture_14", "h_furniture_desc_14", "h_furniture_skill_01", "c_lvup_04"};
constexpr Texts kTrashCan{"h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_06", "c_lvup_07"};
constexpr Texts kFireExtinguisher{"h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06",
                                  "c_lvup_08"};
// Shares skill text 50 with the laptop and the bench, which also give Speed first and Pay second.
// The skill key follows the bonus kinds, so a change of kinds on a line concerns this key too.
constexpr Texts kWaterDispenser{"h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_50", "c_lvup_14"};
// The bench is free but uses kNeg01to001, so its Speed starts at -0.1 on level 2 and never has the
// -0.3 of the free laptop.
constexpr Texts kBench{"h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_50", "c_lvup_09"};
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", "c_lvup_18"};

// ---- catalogue, one line per type -------------------------------------------------------------------

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, level 1, prices, bonuses at levels 2 to 12
    {1,  kMedicineCabinet, Numbered("Pharmacy_01a", "Pharmacy"), kFree,                kPrices, {Pay, k4to45}},
    {2,  kMedicineCabinet, Numbered("Pharmacy_01b", "Pharmacy"), Paid(1000, {Pay, 3}), kPrices, {Pay, k4to45}},
    {3,  kMedicineCabinet, Numbered("Pharmacy_01c", "Pharmacy"), kFree,                kPrices, {Pay, k4to45}},
    {4,  kMedicineCabinet, Numbered("Pharmacy_01d", "Pharmacy"), Paid(1000, {Pay, 3}), kPrices, {Pay, k4to45}},
    {5,  kMedicineCabinet, Numbered("Pharmacy_01e", "Pharmacy"), kFree,                kPrices, {Pay, k4to45}},
    {6,  kMedicineCabinet, Numbered("Pharmacy_01f", "Pharmacy"), Paid(1000, {Pay, 3}), kPrices, {Pay, k4to45}},
    {7,  kMedicineCabinet, Numbered("Pharmacy_01g", "Pharmacy"), Paid(1000, {Pay, 3}), kPrices, {Pay, k4to45}},
    {8,  kLaptop, Kept("diannao_a"), kFree,                                           kPrices, {Speed, kNeg03to001}, {Pay, k3to23}},
    {9,  kLaptop, Kept("diannao_b"), Paid(1000, {Speed, -0.3f}, {Pay, 2}),            kPrices, {Speed, kNeg01to001}, {Pay, k3to23}},
    {10, kLaptop, Kept("diannao_c"), Paid(1000, {Speed, -0.3f}, {Pay, 2}),            kPrices, {Speed, kNeg01to001}, {Pay, k3to23}},
    {11, kLaptop, Kept("diannao_d"), Paid(1000, {Speed, -0.3f}, {Pay, 2}),            kPrices, {Speed, kNeg01to001}, {Pay, k3to23}},
    {12, kWindow, Numbered("chuanghu_a", "chuanghu"), Paid(1000, {Pay, 2}, {Clean, 0.1f}), kPrices, {Pay, k3to23}, {Clean, k01Flat}},
    {13, kWindow, Numbered("chuanghu_b", "chuanghu"), Paid(1000, {Pay, 2}, {Clean, 0.1f}), kPrices, {Pay, k3to23}, {Clean, k01Flat}},
    {14, kWindow, Numbered("chuanghu_c", "chuanghu"), Paid(1000, {Pay, 2}, {Clean, 0.1f}), kPrices, {Pay, k3to23}, {Clean, k01Flat}},
    {15, kFrame, Numbered("picture", "picture"), Paid(1000, {Speed, -0.5f}),          kPrices, {Speed, kNeg03to001}},
    {16, kTrashCan, Numbered("lajitong", "lajitong"), Paid(1000, {Pay, 2}, {Clean, 0.1f}), kPrices, {Pay, k3to23}, {Clean, k01Flat}},
    {17, kFireExtinguisher, Fixed("miehuoqi_group", "miehuoqi"), Paid(1000, {Pay, 2}, {Clean, 0.1f}), kPrices, {Pay, k3to23}, {Clean, k01Flat}},
    {18, kWaterDispenser, Numbered("yinshuiji", "yinshuiji"), Paid(1000, {Speed, -0.3f}, {Pay, 2}), kPrices, {Speed, kNeg01to001}, {Pay, k3to23}},
    {19, kBench, Numbered("yizi02_a", "yizi02"), kFree,                               kPrices, {Speed, kNeg01to001}, {Pay, k3to23}},
    {20, kPlant, Numbered("tree05_a", "tree05"), Paid(1000, {Pay, 2}, {Clean, 0.1f}), kPrices, {Pay, k3to23}, {Clean, k01Flat}},
    {21, kPlant, Numbered("tree05_b", "tree05"), Paid(1000, {Pay, 2}, {Clean, 0.1f}), kPrices, {Pay, k3to23}, {Clean, k01Flat}},
};
// clang-format on

}  // namespace

void Income_pharmacyConfig::InitData() {
    const std::vector<FurnitureDataCell> rows = BuildRows(kCatalogue);
    // Keys start at "1" while i starts at 0. With twelve levels per type the key is (type - 1) *
    // 12 + level: type 9 at level 2 has index 97 and key "98", with price 2000, Speed -0.1 and Pay
    // 3.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), ToCell<Income_pharmacyCell>(rows[i]));
}

}  // namespace Config
