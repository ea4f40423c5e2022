/*
 * Builds the ward furniture table from two groups of catalogue lines. Types 1 to 27 use ladders of
 * eleven entries and have 12 levels; the partitions, types 28 to 31, use ladders of four and have
 * 5. A line's prices and bonus ladders must come from the same group, since they pair up level by
 * level from level 2. BuildRows makes 27 * 12 + 4 * 5 = 344 rows of them, and InitData numbers the
 * rows in that order. The partitions come last, so the twelve-row step of the keys holds for all
 * types before them.
 */
#include "data/tables/Income_wardConfig.h"

#include <array>
#include <string>
#include <vector>

#include "data/tables/FurnitureTableBuilder.h"

namespace Config {
namespace {

using namespace FurnitureTableBuilder;

// Means AddDepartmentPay, as in the rehab table; the pharmacy and the restaurant give the same
// short name to other power-ups.
constexpr PowerUpType Pay = PowerUpType::AddDepartmentPay;
constexpr PowerUpType Happy = PowerUpType::AddHappy;
constexpr PowerUpType Clean = PowerUpType::AddClean;
// CureSpeed amounts are negative. The TVs, the frame and the partitions use this kind, each with a
// ladder of its own.
constexpr PowerUpType CureSpeed = PowerUpType::AddCureSpeed;

// ---- prices -----------------------------------------------------------------------------------------

// Levels 2 to 12 of types 1 to 27; a paid level 1 costs 2500.
constexpr std::array<float, 11> kPrices = {5000,   10000,  20000,  40000,  68000,  115600,
                                           196520, 294780, 442170, 663255, 1326510};
// Levels 2 to 5 of the partitions, types 28 to 31, whose level 1 is free.
constexpr std::array<float, 4> kPartitionPrices = {5000, 20000, 50000, 80000};

// ---- bonus ladders, levels 2 to 12 (2 to 5 for the partitions) --------------------------------------

constexpr std::array<float, 11> k9to75 = {9, 12, 15, 19, 24, 30, 37, 45, 54, 64, 75};
// Goes on from Pay 4 at level 1, as every line that uses it is paid. The beds give Pay alone and
// have the higher k9to75, which goes on from 7.
constexpr std::array<float, 11> k5to38 = {5, 7, 8, 10, 13, 16, 19, 23, 28, 33, 38};
// Happy of the file cabinets, which are all paid and list 5 for level 1 too, so it is 5 at all
// twelve levels and only their Pay grows.
constexpr std::array<float, 11> k5Flat = Flat<11>(5);
// Same as the 0.05 listed for level 1 on the lines that use it, so Clean does not change with the
// level.
constexpr std::array<float, 11> k005Flat = Flat<11>(0.05f);
// -0.3 -> -0.01
constexpr std::array<float, 11> kNeg03to001 = {-0.3f,  -0.1f,  -0.05f, -0.04f, -0.03f, -0.02f,
                                               -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// -0.5 -> -0.01
constexpr std::array<float, 11> kNeg05to001 = {-0.5f,  -0.3f,  -0.1f,  -0.05f, -0.04f, -0.03f,
                                               -0.02f, -0.01f, -0.01f, -0.01f, -0.01f};
// Four entries, for levels 2 to 5 of the partitions, to match kPartitionPrices. Level 1 is free
// and lists no bonus, so Happy 10 starts at level 2.
constexpr std::array<float, 4> k10Flat = Flat<4>(10);
// -0.3 -> -0.04
constexpr std::array<float, 4> kNeg03to004 = {-0.3f, -0.1f, -0.05f, -0.04f};

// ---- texts: name, description, skill, icon ----------------------------------------------------------

constexpr Texts kBed{"h_furniture_24", "h_furniture_desc_24", "h_furniture_skill_02", "c_lvup_29"};
// Skill text 05 goes with Pay and Happy, the same pairing as on the rehab benches.
constexpr Texts kFileCabinet{"h_furniture_02", "h_furniture_desc_02", "h_furniture_skill_05", "c_lvup_15"};
constexpr Texts kWindow{"h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", "c_lvup_02"};
// The frame has -0.5 at its paid level 1 and then follows kNeg03to001. The free TVs start with
// -0.5 at level 2 on kNeg05to001 and stay one level behind: at level 4 the frame gives -0.05 and a
// TV -0.1. From level 9 on, both give -0.01.
constexpr Texts kFrame{"h_furniture_14", "h_furniture_desc_14", "h_furniture_skill_01", "c_lvup_04"};
// The plant lists Clean before Pay, while the window, trash can and fire extinguisher list Pay
// before Clean. All of them share skill text 06, so the key does not depend on the order.
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", "c_lvup_18"};
constexpr Texts kTrashCan{"h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_06", "c_lvup_07"};
// Same keys as in the pharmacy and rehab tables, but the model is given with Kept here and with
// Fixed there, so the catalogue lines are not interchangeable.
constexpr Texts kFireExtinguisher{"h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06",
                                  "c_lvup_08"};
// Shares skill text 01 with the frame, as both give CureSpeed alone.
constexpr Texts kTv{"h_furniture_41", "h_furniture_desc_41", "h_furniture_skill_01", "c_lvup_58"};
// Partition prices don't follow the rule of the main ladder: 5000, 20000, 50000, 80000. The model
// names of types 28 to 31 end in a, b, d and e, so the letter can't be derived from the type
// number.
constexpr Texts kPartition{"h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_20", "c_lvup_37"};

// ---- catalogue, one line per type -------------------------------------------------------------------

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, level 1, prices, bonuses at levels 2 and up
    {1,  kBed, Numbered("bingchuang_a", "bingchuang"), kFree,                kPrices, {Pay, k9to75}},
    {2,  kBed, Numbered("bingchuang_b", "bingchuang"), kFree,                kPrices, {Pay, k9to75}},
    {3,  kBed, Numbered("bingchuang_c", "bingchuang"), Paid(2500, {Pay, 7}), kPrices, {Pay, k9to75}},
    {4,  kBed, Numbered("bingchuang_d", "bingchuang"), Paid(2500, {Pay, 7}), kPrices, {Pay, k9to75}},
    {5,  kBed, Numbered("bingchuang_e", "bingchuang"), kFree,                kPrices, {Pay, k9to75}},
    {6,  kBed, Numbered("bingchuang_f", "bingchuang"), kFree,                kPrices, {Pay, k9to75}},
    {7,  kBed, Numbered("bingchuang_g", "bingchuang"), Paid(2500, {Pay, 7}), kPrices, {Pay, k9to75}},
    {8,  kBed, Numbered("bingchuang_h", "bingchuang"), Paid(2500, {Pay, 7}), kPrices, {Pay, k9to75}},
    {9,  kBed, Numbered("bingchuang_i", "bingchuang"), kFree,                kPrices, {Pay, k9to75}},
    {10, kBed, Numbered("bingchuang_j", "bingchuang"), kFree,                kPrices, {Pay, k9to75}},
    {11, kBed, Numbered("bingchuang_k", "bingchuang"), Paid(2500, {Pay, 7}), kPrices, {Pay, k9to75}},
    {12, kFileCabinet, Numbered("guizi01_a", "guizi01"), Paid(2500, {Pay, 4}, {Happy, 5}), kPrices, {Pay, k5to38}, {Happy, k5Flat}},
    {13, kFileCabinet, Numbered("guizi01_b", "guizi01"), Paid(2500, {Pay, 4}, {Happy, 5}), kPrices, {Pay, k5to38}, {Happy, k5Flat}},
    {14, kFileCabinet, Numbered("guizi01_c", "guizi01"), Paid(2500, {Pay, 4}, {Happy, 5}), kPrices, {Pay, k5to38}, {Happy, k5Flat}},
    {15, kFileCabinet, Numbered("guizi01_d", "guizi01"), Paid(2500, {Pay, 4}, {Happy, 5}), kPrices, {Pay, k5to38}, {Happy, k5Flat}},
    {16, kFileCabinet, Numbered("guizi01_e", "guizi01"), Paid(2500, {Pay, 4}, {Happy, 5}), kPrices, {Pay, k5to38}, {Happy, k5Flat}},
    {17, kFileCabinet, Numbered("guizi01_f", "guizi01"), Paid(2500, {Pay, 4}, {Happy, 5}), kPrices, {Pay, k5to38}, {Happy, k5Flat}},
    {18, kFileCabinet, Numbered("guizi01_g", "guizi01"), Paid(2500, {Pay, 4}, {Happy, 5}), kPrices, {Pay, k5to38}, {Happy, k5Flat}},
    {19, kWindow, Numbered("chuanghu_a", "chuanghu"), Paid(2500, {Pay, 4}, {Clean, 0.05f}), kPrices, {Pay, k5to38}, {Clean, k005Flat}},
    {20, kWindow, Numbered("chuanghu_b", "chuanghu"), Paid(2500, {Pay, 4}, {Clean, 0.05f}), kPrices, {Pay, k5to38}, {Clean, k005Flat}},
    {21, kFrame, Numbered("picture", "picture"), Paid(2500, {CureSpeed, -0.5f}), kPrices, {CureSpeed, kNeg03to001}},
    {22, kPlant, Numbered("tree05", "tree05"), Paid(2500, {Clean, 0.05f}, {Pay, 4}), kPrices, {Clean, k005Flat}, {Pay, k5to38}},
    {23, kTrashCan, Numbered("lajitong_a", "lajitong"), Paid(2500, {Pay, 4}, {Clean, 0.05f}), kPrices, {Pay, k5to38}, {Clean, k005Flat}},
    {24, kTrashCan, Numbered("lajitong_b", "lajitong"), Paid(2500, {Pay, 4}, {Clean, 0.05f}), kPrices, {Pay, k5to38}, {Clean, k005Flat}},
    {25, kFireExtinguisher, Kept("miehuoqi"), Paid(2500, {Pay, 4}, {Clean, 0.05f}), kPrices, {Pay, k5to38}, {Clean, k005Flat}},
    {26, kTv, Numbered("s01_TVa", "s01_TV"), kFree,                          kPrices, {CureSpeed, kNeg05to001}},
    {27, kTv, Numbered("s01_TVb", "s01_TV"), kFree,                          kPrices, {CureSpeed, kNeg05to001}},
    {28, kPartition, Kept("keshi03_04a"), kFree, kPartitionPrices, {Happy, k10Flat}, {CureSpeed, kNeg03to004}},
    {29, kPartition, Kept("keshi03_04b"), kFree, kPartitionPrices, {Happy, k10Flat}, {CureSpeed, kNeg03to004}},
    {30, kPartition, Kept("keshi03_04d"), kFree, kPartitionPrices, {Happy, k10Flat}, {CureSpeed, kNeg03to004}},
    {31, kPartition, Kept("keshi03_04e"), kFree, kPartitionPrices, {Happy, k10Flat}, {CureSpeed, kNeg03to004}},
};
// clang-format on

}  // namespace

void Income_wardConfig::InitData() {
    // Rows come in type and level order, and the numbering below depends on that order.
    const std::vector<FurnitureDataCell> rows = BuildRows(kCatalogue);
    // For types 1 to 27 the key is (type - 1) * 12 + level, for the partitions 324 + (type - 28) *
    // 5 + level. Type 30 at level 2 gets 324 + 10 + 2 = "336", with price 5000, Happy 10 and
    // CureSpeed -0.3.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), ToCell<Income_wardCell>(rows[i]));
}

}  // namespace Config
