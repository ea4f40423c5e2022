/*
 * Fills the emergency room table from 29 catalogue lines that share one price ladder. Unlike the
 * clinic room tables, each line spells out its level-1 price and bonuses, as kFree or Paid, apart
 * from the runs for levels 2 to 12. BuildRows checks and expands the lines, and InitData keys the
 * resulting 348 rows by position. The runs and prices are spans over the arrays below, so those
 * arrays hold the only copy of the amounts and must each have 11 entries.
 */
#include "data/tables/Income_emergencyConfig.h"

#include <array>
#include <string>
#include <vector>

#include "data/tables/FurnitureTableBuilder.h"

namespace Config {
namespace {

using namespace FurnitureTableBuilder;

// Paid beds and the window give 5 at level 1 and go on with k7to64; pieces on k4to33 give 3 at
// level 1. A free bed has no bonus until level 2, where it gets the same 7 as a paid one.
constexpr PowerUpType Pay = PowerUpType::AddCasualtyPay;
constexpr PowerUpType RoleSpeed = PowerUpType::AddCasualtyRoleSpeed;
// Speed amounts are negative and shrink towards -0.01 with the level. kNeg01to001 is kNeg03to001
// moved on by one level: a paid ECG has -0.3 at level 1 and -0.1 at level 2, while a free one has
// nothing at level 1, -0.3 at level 2 and -0.1 at level 3.
constexpr PowerUpType CureSpeed = PowerUpType::AddCasualtyCureSpeed;
// Used only as the second bonus of types 25 to 29, after Pay.
constexpr PowerUpType Happy = PowerUpType::AddHappy;

// ---- prices of levels 2 to 12 (a paid level 1 costs 2000) -------------------------------------------

constexpr std::array<float, 11> kPrices = {4000,   8000,   16000,  32000,  54400,  92480,
                                           157216, 235824, 353736, 530604, 1061208};

// ---- bonus ladders, levels 2 to 12 ------------------------------------------------------------------

constexpr std::array<float, 11> k7to64 = {7, 9, 12, 15, 19, 24, 30, 37, 45, 54, 64};
// The lower pay ladder, for pieces that carry a second bonus besides Pay; pieces with Pay alone
// use k7to64.
constexpr std::array<float, 11> k4to33 = {4, 5, 7, 8, 10, 13, 16, 19, 23, 28, 33};
// -0.3 -> -0.01
constexpr std::array<float, 11> kNeg03to001 = {-0.3f,  -0.1f,  -0.05f, -0.04f, -0.03f, -0.02f,
                                               -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// -0.1 -> -0.01
constexpr std::array<float, 11> kNeg01to001 = {-0.1f,  -0.05f, -0.04f, -0.03f, -0.02f, -0.01f,
                                               -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// Needs a named array at namespace scope, because Run stores only a span; a Flat<11>(5) temporary
// written inside the catalogue would be gone once its line was built. The level-1 amount of these
// types is also 5, so the bonus stays the same at all 12 levels.
constexpr std::array<float, 11> k5Flat = Flat<11>(5);

// ---- texts: name, description, skill, icon ----------------------------------------------------------

constexpr Texts kBed{"h_furniture_48", "h_furniture_desc_48", "h_furniture_skill_40", "c_lvup_60"};
constexpr Texts kEcg{"h_furniture_49", "h_furniture_desc_49", "h_furniture_skill_41", "c_lvup_54"};
constexpr Texts kPartition{"h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_42", "c_lvup_37"};
// Shares its effect text with kBed and kWindow, the other pieces whose only bonus is Pay.
constexpr Texts kChair{"h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_40", "c_lvup_09"};
// Type 23 is the one line with both speed bonuses and no Pay. It is free, so both runs start at
// -0.3 on level 2.
constexpr Texts kMedicineCabinet{"h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_43",
                                 "c_lvup_28"};
constexpr Texts kWindow{"h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_40", "c_lvup_02"};
// The only piece with a Fixed model: "miehuoqi_group" at level 1, then "miehuoqi" from level 2 to
// 12 with no number added.
constexpr Texts kFireExtinguisher{"h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05",
                                  "c_lvup_08"};
constexpr Texts kTrashCan{"h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_05", "c_lvup_07"};
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_05", "c_lvup_18"};

// ---- catalogue, one line per type -------------------------------------------------------------------

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, level 1, prices, bonuses at levels 2 to 12
    {1,  kBed, Numbered("bingchuang_a", "bingchuang"), kFree,                   kPrices, {Pay, k7to64}},
    {2,  kBed, Numbered("bingchuang_b", "bingchuang"), Paid(2000, {Pay, 5}),    kPrices, {Pay, k7to64}},
    {3,  kBed, Numbered("bingchuang_c", "bingchuang"), Paid(2000, {Pay, 5}),    kPrices, {Pay, k7to64}},
    {4,  kBed, Numbered("bingchuang_d", "bingchuang"), kFree,                   kPrices, {Pay, k7to64}},
    {5,  kBed, Numbered("bingchuang_e", "bingchuang"), Paid(2000, {Pay, 5}),    kPrices, {Pay, k7to64}},
    {6,  kBed, Numbered("bingchuang_f", "bingchuang"), Paid(2000, {Pay, 5}),    kPrices, {Pay, k7to64}},
    {7,  kEcg, Kept("Emergency_yiqi_a"), kFree,                                 kPrices, {CureSpeed, kNeg03to001}, {Pay, k4to33}},
    {8,  kEcg, Kept("Emergency_yiqi_b"), Paid(2000, {CureSpeed, -0.3f}, {Pay, 3}), kPrices, {CureSpeed, kNeg01to001}, {Pay, k4to33}},
    {9,  kEcg, Kept("Emergency_yiqi_c"), Paid(2000, {CureSpeed, -0.3f}, {Pay, 3}), kPrices, {CureSpeed, kNeg01to001}, {Pay, k4to33}},
    {10, kEcg, Kept("Emergency_yiqi_d"), kFree,                                 kPrices, {CureSpeed, kNeg03to001}, {Pay, k4to33}},
    {11, kEcg, Kept("Emergency_yiqi_e"), Paid(2000, {CureSpeed, -0.3f}, {Pay, 3}), kPrices, {CureSpeed, kNeg01to001}, {Pay, k4to33}},
    {12, kEcg, Kept("Emergency_yiqi_f"), Paid(2000, {CureSpeed, -0.3f}, {Pay, 3}), kPrices, {CureSpeed, kNeg01to001}, {Pay, k4to33}},
    {13, kPartition, Kept("pingfeng_group_a"), Paid(2000, {RoleSpeed, -0.3f}, {Pay, 3}), kPrices, {RoleSpeed, kNeg01to001}, {Pay, k4to33}},
    {14, kPartition, Kept("pingfeng_group_b"), Paid(2000, {RoleSpeed, -0.3f}, {Pay, 3}), kPrices, {RoleSpeed, kNeg01to001}, {Pay, k4to33}},
    {15, kPartition, Kept("pingfeng_group_c"), Paid(2000, {RoleSpeed, -0.3f}, {Pay, 3}), kPrices, {RoleSpeed, kNeg01to001}, {Pay, k4to33}},
    {16, kPartition, Kept("pingfeng_group_d"), Paid(2000, {RoleSpeed, -0.3f}, {Pay, 3}), kPrices, {RoleSpeed, kNeg01to001}, {Pay, k4to33}},
    {17, kPartition, Kept("pingfeng_group_e"), Paid(2000, {RoleSpeed, -0.3f}, {Pay, 3}), kPrices, {RoleSpeed, kNeg01to001}, {Pay, k4to33}},
    {18, kPartition, Kept("pingfeng_group_f"), Paid(2000, {RoleSpeed, -0.3f}, {Pay, 3}), kPrices, {RoleSpeed, kNeg01to001}, {Pay, k4to33}},
    {19, kChair, Numbered("yizi02_group_a", "yizi02"), kFree,                   kPrices, {Pay, k7to64}},
    {20, kChair, Numbered("yizi02_group_b", "yizi02"), kFree,                   kPrices, {Pay, k7to64}},
    {21, kChair, Numbered("yizi02_group_c", "yizi02"), kFree,                   kPrices, {Pay, k7to64}},
    {22, kChair, Numbered("yizi02_group_d", "yizi02"), kFree,                   kPrices, {Pay, k7to64}},
    {23, kMedicineCabinet, Numbered("shugui", "shugui"), kFree,                 kPrices, {RoleSpeed, kNeg03to001}, {CureSpeed, kNeg03to001}},
    {24, kWindow, Numbered("chuanghu_a", "chuanghu"), Paid(2000, {Pay, 5}),     kPrices, {Pay, k7to64}},
    {25, kFireExtinguisher, Fixed("miehuoqi_group", "miehuoqi"), Paid(2000, {Pay, 3}, {Happy, 5}), kPrices, {Pay, k4to33}, {Happy, k5Flat}},
    {26, kTrashCan, Numbered("lajitong", "lajitong"), Paid(2000, {Pay, 3}, {Happy, 5}), kPrices, {Pay, k4to33}, {Happy, k5Flat}},
    {27, kPlant, Numbered("tree05_a", "tree05"), Paid(2000, {Pay, 3}, {Happy, 5}), kPrices, {Pay, k4to33}, {Happy, k5Flat}},
    {28, kPlant, Numbered("tree05_b", "tree05"), Paid(2000, {Pay, 3}, {Happy, 5}), kPrices, {Pay, k4to33}, {Happy, k5Flat}},
    {29, kPlant, Numbered("tree05_c", "tree05"), Paid(2000, {Pay, 3}, {Happy, 5}), kPrices, {Pay, k4to33}, {Happy, k5Flat}},
};
// clang-format on

}  // namespace

void Income_emergencyConfig::InitData() {
    // BuildRows throws std::logic_error if a run and the price ladder differ in length. That
    // happens before the first AddRow, so a bad catalogue adds no rows at all.
    const std::vector<FurnitureDataCell> rows = BuildRows(kCatalogue);
    // Type 8 at level 2 is index 85 and gets key "86": model Emergency_yiqi_b, price 4000,
    // CureSpeed -0.1, Pay 4, and -1 for both the kind and the amount of the empty third slot.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), ToCell<Income_emergencyCell>(rows[i]));
}

}  // namespace Config
