/*
 * Builds the furniture level table of the reception from 20 catalogue lines. All types draw on one
 * price ladder, and two small helpers decide how level 1 is treated: Bought charges the ladder's
 * first price, and Given starts from the same line but makes level 1 free. BuildRows expands the
 * finished lines into 12 rows each, and InitData stores them under keys that follow catalogue
 * order. Whether a type is bought or given therefore changes only its first level; levels 2 to 12
 * follow the ladders in both cases.
 */
#include "data/tables/Function_frontdeskConfig.h"

#include <span>
#include <string>
#include <vector>

#include "data/tables/ServiceFurnitureCatalogue.h"

namespace Config {
namespace {

using namespace ServiceFurniture;

// RoleSpeed and TriageSpeed take the same kSpeedLadder and differ only in what they act on; the
// laptops, types 3 to 6, are the ones with TriageSpeed.
constexpr PowerUpType RoleSpeed = PowerUpType::AddRoleSpeed;
constexpr PowerUpType TriageSpeed = PowerUpType::AddTriageSpeed;
constexpr PowerUpType AllPay = PowerUpType::AddAllDepartmentPay;
constexpr PowerUpType Happy = PowerUpType::AddHappy;

// ---- ladders, levels 1 to 12 (a type the reception has from the start takes neither level-1 value) ---

// clang-format off
constexpr float kPriceLadder[] = {1000, 2000, 4000, 8000, 16000, 23120, 39304, 66816, 88434, 132651, 198976, 530604};
// Speed amounts are negative and shrink towards -0.01, so the early levels bring the largest
// steps. Twelve entries, one per level, keep this ladder in line with kPriceLadder.
constexpr float kSpeedLadder[] = {-0.3f, -0.1f, -0.05f, -0.04f, -0.03f, -0.02f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// The second bonus of every type except 7 and 8, which have kFormLadder as their only bonus.
constexpr float kPayLadder[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7};
// Begins with none because only the given types 7 and 8 use it, and they gain nothing at level 1.
// A bought type on this ladder would pay its first price for no bonus.
constexpr float kFormLadder[] = {none, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8, 9};
// The benches' happiness bonus, the same amount of 1 at each level; their growth comes from
// kPayLadder in the second slot.
constexpr auto kOne = Flat<12>(1);
// clang-format on

// ---- texts: name, description, upgrade text, icon ---------------------------------------------------

constexpr Texts kChair{"h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_22", "c_lvup_13"};
// Laptops have an upgrade key of their own because they pair TriageSpeed with pay. The chair, the
// plant and the water dispenser pair RoleSpeed with pay and share another, so the key has to
// follow the bonuses when a line changes.
constexpr Texts kLaptop{"h_furniture_31", "h_furniture_desc_31", "h_furniture_skill_23", "c_lvup_30"};
constexpr Texts kRegistrationForm{"h_furniture_33", "h_furniture_desc_33", "h_furniture_skill_21",
                                  "c_lvup_40"};
constexpr Texts kOrnamentalPlant{"h_furniture_32", "h_furniture_desc_32", "h_furniture_skill_21",
                                 "c_lvup_16"};
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_22", "c_lvup_18"};
constexpr Texts kWaterDispenser{"h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_22", "c_lvup_14"};
constexpr Texts kBench{"h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_25", "c_lvup_09"};

// A type bought for the first price of the ladder; its level 1 gives the ladders' first amounts.
constexpr Line Bought(int32_t type, Texts texts, FurnitureTableBuilder::Models models, Ladder bonus01,
                      Ladder bonus02 = {}) {
    // Splits the 12-entry ladder: entry 0 is the level-1 price and the other 11 are the prices of
    // levels 2 to 12. A bought chair costs 1000 at level 1 and 2000 at level 2. The span is only a
    // view, and it stays valid because kPriceLadder lives at namespace scope for the whole run.
    return Piece(type, texts, models, kPriceLadder[0], std::span(kPriceLadder).subspan(1), bonus01, bonus02);
}

// A type the reception has from the start: its level 1 is free and gives nothing.
constexpr Line Given(int32_t type, Texts texts, FurnitureTableBuilder::Models models, Ladder bonus01,
                     Ladder bonus02 = {}) {
    // Going through Bought keeps the later levels the same for both kinds. Only level1 is then
    // replaced, so the first entries of the ladders, such as 1000 and -0.3, play no part for a
    // given type. Type 3 is free at level 1, and at level 2 it costs 2000 and gives -0.1 and 1.
    Line line = Bought(type, texts, models, bonus01, bonus02);
    line.level1 = FurnitureTableBuilder::kFree;
    return line;
}

// ---- catalogue, one line per type -------------------------------------------------------------------

// clang-format off
constexpr Line kCatalogue[] = {
    // bought or given, type, texts, models, bonus 1, bonus 2
    Bought(1,  kChair,            Numbered("yizi_a", "yizi"),                     {RoleSpeed, kSpeedLadder},   {AllPay, kPayLadder}),
    Bought(2,  kChair,            Numbered("yizi_b", "yizi"),                     {RoleSpeed, kSpeedLadder},   {AllPay, kPayLadder}),
    Given(3,   kLaptop,           Kept("diannao_a"),                              {TriageSpeed, kSpeedLadder}, {AllPay, kPayLadder}),
    Bought(4,  kLaptop,           Kept("diannao_b"),                              {TriageSpeed, kSpeedLadder}, {AllPay, kPayLadder}),
    Bought(5,  kLaptop,           Kept("diannao_c"),                              {TriageSpeed, kSpeedLadder}, {AllPay, kPayLadder}),
    Bought(6,  kLaptop,           Kept("diannao_d"),                              {TriageSpeed, kSpeedLadder}, {AllPay, kPayLadder}),
    Given(7,   kRegistrationForm, Kept("book"),                                   {AllPay, kFormLadder}),
    Given(8,   kOrnamentalPlant,  Kept("tree09_group"),                           {AllPay, kFormLadder}),
    Bought(9,  kPlant,            Numbered("tree05_qiantai_a", "tree05"),         {RoleSpeed, kSpeedLadder},   {AllPay, kPayLadder}),
    Bought(10, kWaterDispenser,   Numbered("yinshuiji_qiantai_a", "yinshuiji"),   {RoleSpeed, kSpeedLadder},   {AllPay, kPayLadder}),
    Bought(11, kWaterDispenser,   Numbered("yinshuiji_qiantai_b", "yinshuiji"),   {RoleSpeed, kSpeedLadder},   {AllPay, kPayLadder}),
    Given(12,  kWaterDispenser,   Numbered("yinshuiji_qiantai_c", "yinshuiji"),   {RoleSpeed, kSpeedLadder},   {AllPay, kPayLadder}),
    Bought(13, kBench,            Numbered("yizi02_group_a", "yizi02"),           {Happy, kOne},               {AllPay, kPayLadder}),
    Given(14,  kBench,            Numbered("yizi02_group_b", "yizi02"),           {Happy, kOne},               {AllPay, kPayLadder}),
    Bought(15, kBench,            Numbered("yizi02_group_c", "yizi02"),           {Happy, kOne},               {AllPay, kPayLadder}),
    Given(16,  kBench,            Numbered("yizi02_group_d", "yizi02"),           {Happy, kOne},               {AllPay, kPayLadder}),
    Given(17,  kBench,            Numbered("yizi02_group_e", "yizi02"),           {Happy, kOne},               {AllPay, kPayLadder}),
    Bought(18, kBench,            Numbered("yizi02_group_f", "yizi02"),           {Happy, kOne},               {AllPay, kPayLadder}),
    Bought(19, kBench,            Numbered("yizi02_group_g", "yizi02"),           {Happy, kOne},               {AllPay, kPayLadder}),
    Bought(20, kBench,            Numbered("yizi02_group_h", "yizi02"),           {Happy, kOne},               {AllPay, kPayLadder}),
};
// clang-format on

}  // namespace

// No rows are altered between building and storing, so what the catalogue lines say is what the
// table holds.
void Function_frontdeskConfig::InitData() {
    // 20 lines of 12 levels make 240 rows, the number the header passes to ConfigTable.
    const std::vector<FurnitureDataCell> rows = FurnitureTableBuilder::BuildRows(kCatalogue);
    // The key is (type - 1) * 12 + level: type 3 at level 1 is row 24 with key "25". The lines
    // have to stay in type order without gaps for this to hold.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Function_frontdeskCell>(rows[i]));
}

}  // namespace Config
