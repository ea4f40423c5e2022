/*
 * Builds the furniture level table of one service room from 16 catalogue lines. Each line joins a
 * type's texts and models with a level-1 price, the shared price list and one or two bonus
 * ladders, and BuildRows expands it into 12 rows. InitData adjusts the sofa's models in those rows
 * before it copies them into the table under running keys. Types with a level-1 price of 0 use
 * ladders that begin with none, and types bought for 1500 use ladders that already give something
 * at level 1.
 */
#include "data/tables/Function_directorConfig.h"

#include <string>
#include <vector>

#include "data/tables/ServiceFurnitureCatalogue.h"

namespace Config {
namespace {

using namespace ServiceFurniture;

// Short names keep each catalogue line on one row. Amounts for this kind are negative, while those
// for the other three are positive.
constexpr PowerUpType AllCureSpeed = PowerUpType::AddAllCureSpeed;
constexpr PowerUpType AllPay = PowerUpType::AddAllDepartmentPay;
constexpr PowerUpType MachinePay = PowerUpType::AddMachinePay;
constexpr PowerUpType Happy = PowerUpType::AddHappy;

// ---- prices of levels 2 to 12, the same for every type ----------------------------------------------

constexpr float kPrices[] = {3000, 6000, 12000, 24000, 40800, 69360, 117912, 176868, 265302, 397953, 795906};

// ---- bonus amounts, levels 1 to 12 ------------------------------------------------------------------

// clang-format off
constexpr float kSofaCure[]    = {none, -0.1f, -0.05f, -0.04f, -0.03f, -0.02f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// Starts at half the sofa's first step, -0.05 against -0.1 at level 2. The chair has a pay bonus
// as well, which the sofa and the desk lack.
constexpr float kChairCure[]   = {none, -0.05f, -0.04f, -0.03f, -0.02f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// Serves the bench of type 16 too, so a change here alters both types.
constexpr float kChairPay[]    = {none, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6};
// The plants of types 5 to 7 use this ladder as well as the bookcase.
constexpr float kBookcasePay[]    = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8};
// The same as kMachine from level 2 on; only level 1 differs, none against 3. Types 8 and 12,
// which cost 0, take this one. Keep the other eleven amounts equal in both if the machines are to
// stay alike.
constexpr float kFreeMachine[] = {none, 4, 5, 7, 9, 12, 15, 19, 24, 30, 37, 45};
constexpr float kMachine[]     = {3, 4, 5, 7, 9, 12, 15, 19, 24, 30, 37, 45};
constexpr float kBenchHappy[]  = {none, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// clang-format on

// ---- texts: name, description, upgrade text, icon ---------------------------------------------------

constexpr Texts kSofa{"h_furniture_38", "h_furniture_desc_38", "h_furniture_skill_44", "c_lvup_65"};
// The upgrade text follows the kinds of bonus, not the furniture: the desk shares its key with the
// sofa because both speed up cures, and the plant shares one with the bookcase because both add
// pay. A line given other bonuses needs a matching upgrade key.
constexpr Texts kDesk{"h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_44", "c_lvup_19"};
constexpr Texts kChair{"h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_45", "c_lvup_13"};
constexpr Texts kBookcase{"h_furniture_09", "h_furniture_desc_09", "h_furniture_skill_21", "c_lvup_10"};
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_21", "c_lvup_18"};
constexpr Texts kVendingMachine{"h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", "c_lvup_20"};
constexpr Texts kBench{"h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_25", "c_lvup_09"};

// ---- catalogue, one line per type; the machines' level-1 models skip the letters c and d -----------

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, level-1 price, prices, bonus 1, bonus 2
    Piece(1,  kSofa,           Numbered("s01_shafa", "s01_shafa"),     0,    kPrices, {AllCureSpeed, kSofaCure}),
    Piece(2,  kDesk,           Numbered("bangongzhuo", "bangongzhuo"), 0,    kPrices, {AllCureSpeed, kSofaCure}),
    Piece(3,  kChair,          Numbered("yizi", "yizi"),               0,    kPrices, {AllCureSpeed, kChairCure}, {AllPay, kChairPay}),
    Piece(4,  kBookcase,       Numbered("shugui", "shugui"),           1500, kPrices, {AllPay, kBookcasePay}),
    Piece(5,  kPlant,          Numbered("tree05_a", "tree05"),         1500, kPrices, {AllPay, kBookcasePay}),
    Piece(6,  kPlant,          Numbered("tree05_b", "tree05"),         1500, kPrices, {AllPay, kBookcasePay}),
    Piece(7,  kPlant,          Numbered("tree05_c", "tree05"),         1500, kPrices, {AllPay, kBookcasePay}),
    Piece(8,  kVendingMachine, Numbered("Machine_a", "Machine"),       0,    kPrices, {MachinePay, kFreeMachine}),
    Piece(9,  kVendingMachine, Numbered("Machine_b", "Machine"),       1500, kPrices, {MachinePay, kMachine}),
    Piece(10, kVendingMachine, Numbered("Machine_e", "Machine"),       1500, kPrices, {MachinePay, kMachine}),
    Piece(11, kVendingMachine, Numbered("Machine_f", "Machine"),       1500, kPrices, {MachinePay, kMachine}),
    Piece(12, kVendingMachine, Numbered("Machine_g", "Machine"),       0,    kPrices, {MachinePay, kFreeMachine}),
    Piece(13, kVendingMachine, Numbered("Machine_h", "Machine"),       1500, kPrices, {MachinePay, kMachine}),
    Piece(14, kVendingMachine, Numbered("Machine_i", "Machine"),       1500, kPrices, {MachinePay, kMachine}),
    Piece(15, kVendingMachine, Numbered("Machine_j", "Machine"),       1500, kPrices, {MachinePay, kMachine}),
    Piece(16, kBench,          Numbered("yizi02", "yizi02"),           0,    kPrices, {Happy, kBenchHappy},       {AllPay, kChairPay}),
};
// clang-format on

constexpr int32_t kSofaType = 1;
// Counts levels from 1, as the catalogue does. Together with kSofaType it picks out the rows with
// keys "7" to "12". The type number repeats the one in the sofa's catalogue line, so both have to
// change together.
constexpr int32_t kSofaLastModelLevel = 6;

}  // namespace

void Function_directorConfig::InitData() {
    // Not const, because KeepModelAbove edits the rows in place. Level n above 1 costs kPrices[n -
    // 2], so a bookcase costs 1500, then 3000 at level 2 and 795906 at level 12.
    std::vector<FurnitureDataCell> rows = FurnitureTableBuilder::BuildRows(kCatalogue);
    // The sofa set has six looks; levels 7 to 12 show the level-6 one.
    KeepModelAbove(rows, kSofaType, kSofaLastModelLevel);
    // Runs after the model change so that the table receives the final models. Type 8 at level 2
    // is row 85 with key "86", and its machine bonus is 4.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Function_directorCell>(rows[i]));
}

}  // namespace Config
