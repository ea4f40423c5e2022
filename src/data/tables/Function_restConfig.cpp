/*
 * Builds the furniture level table of the staff rest room from 21 catalogue lines. Each line gives
 * a type its texts, models, level-1 price and one or two bonus ladders, while the prices of levels
 * 2 to 12 are shared by all types. BuildRows turns the lines into rows, KeepModelAbove then holds
 * the sofa's model from a given level on, and the loop stores the result. That order matters,
 * because the loop passes on the rows as they stand at that moment.
 */
#include "data/tables/Function_restConfig.h"

#include <string>
#include <vector>

#include "data/tables/ServiceFurnitureCatalogue.h"

namespace Config {
namespace {

using namespace ServiceFurniture;

// Amounts for this kind are negative, while the amounts for Physical and Comment are positive.
constexpr PowerUpType RestSpeed = PowerUpType::AddRestSpeed;
constexpr PowerUpType Physical = PowerUpType::AddStaffPhysical;
constexpr PowerUpType Comment = PowerUpType::StaffRestAddComment;

// ---- prices of levels 2 to 12, the same for every type ----------------------------------------------

constexpr float kPrices[] = {1000, 2000, 4000, 8000, 13600, 23120, 39304, 58956, 88434, 132651, 265302};

// ---- bonus amounts, levels 1 to 12 ------------------------------------------------------------------

// clang-format off
constexpr float kSofaRest[] = {-0.01f, -0.5f, -0.3f, -0.1f, -0.05f, -0.04f, -0.03f, -0.02f, -0.01f, -0.01f, -0.01f, -0.01f};
// For pieces that cost 500 and so give a bonus from level 1: the garment stand, the windows, the
// water dispensers and the plants.
constexpr float kRest[]     = {-0.3f, -0.1f, -0.05f, -0.04f, -0.03f, -0.02f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
constexpr float kTvRest[]   = {none, -0.2f, -0.1f, -0.05f, -0.04f, -0.03f, -0.02f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
// Equal to k2 except for level 1, where the bed of type 2, priced at 0, gives nothing. The beds of
// types 3 to 5 cost 500 and take k2, which gives 2 from the start.
constexpr float kFreeBed[]  = {none, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
// The counterpart of k1 for types 7 to 9, again with nothing at level 1.
constexpr float kTvPhysical[] = {none, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The counterpart of k10 for the chairs of types 10 and 11, which cost 0 at level 1.
constexpr float kChairComment[] = {none, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
// The flat ladders have 12 entries like the arrays above, so either form fits a bonus slot of a
// catalogue line.
constexpr auto k1 = Flat<12>(1);
constexpr auto k2 = Flat<12>(2);
// Second bonus of the water dispensers, half the 10 that the art frame and the bench give as their
// only bonus.
constexpr auto k5 = Flat<12>(5);
constexpr auto k10 = Flat<12>(10);
// clang-format on

// ---- texts: name, description, upgrade text, icon ---------------------------------------------------

constexpr Texts kSofa{"h_furniture_38", "h_furniture_desc_38", "h_furniture_skill_29", "c_lvup_65"};
constexpr Texts kBed{"h_furniture_39", "h_furniture_desc_39", "h_furniture_skill_30", "kq_lvup_restroom"};
// This upgrade key goes with the pair of RestSpeed and Physical, so the television, the desk, the
// window and the plant carry it as well.
constexpr Texts kGarmentCapArk{"h_furniture_40", "h_furniture_desc_40", "h_furniture_skill_31", "c_lvup_68"};
constexpr Texts kTv{"h_furniture_41", "h_furniture_desc_41", "h_furniture_skill_31", "c_lvup_58"};
constexpr Texts kDesk{"h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_31", "c_lvup_19"};
// Pieces whose only bonus is Comment, the chair, the art frame and the bench, share this upgrade
// key.
constexpr Texts kChair{"h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_46", "c_lvup_13"};
constexpr Texts kWindow{"h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_31", "c_lvup_02"};
constexpr Texts kArtFrame{"h_furniture_43", "h_furniture_desc_43", "h_furniture_skill_46", "c_lvup_59"};
// The one piece here that pairs RestSpeed with Comment, hence an upgrade key no other text uses.
constexpr Texts kWaterDispenser{"h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_48", "c_lvup_14"};
constexpr Texts kBench{"h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_46", "c_lvup_09"};
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_31", "c_lvup_18"};

// ---- catalogue, one line per type -------------------------------------------------------------------

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, level-1 price, prices, bonus 1, bonus 2
    Piece(1,  kSofa,           Numbered("s01_shafa02", "s01_shafa02"),       500, kPrices, {RestSpeed, kSofaRest}),
    Piece(2,  kBed,            Kept("StaffRoom_bed01"),                      0,   kPrices, {Physical, kFreeBed}),
    Piece(3,  kBed,            Kept("StaffRoom_bed02"),                      500, kPrices, {Physical, k2}),
    Piece(4,  kBed,            Kept("StaffRoom_bed03"),                      500, kPrices, {Physical, k2}),
    Piece(5,  kBed,            Kept("StaffRoom_bed04"),                      500, kPrices, {Physical, k2}),
    Piece(6,  kGarmentCapArk,  Numbered("StaffRoom_wj03", "StaffRoom_wj03"), 500, kPrices, {RestSpeed, kRest},   {Physical, k1}),
    Piece(7,  kTv,             Numbered("s01_TV", "s01_TV"),                 0,   kPrices, {RestSpeed, kTvRest}, {Physical, kTvPhysical}),
    Piece(8,  kDesk,           Numbered("bangongzhuo_a", "bangongzhuo"),     -1,  kPrices, {RestSpeed, kTvRest}, {Physical, kTvPhysical}),
    Piece(9,  kDesk,           Numbered("bangongzhuo_b", "bangongzhuo"),     -1,  kPrices, {RestSpeed, kTvRest}, {Physical, kTvPhysical}),
    Piece(10, kChair,          Numbered("yizi_a", "yizi"),                   0,   kPrices, {Comment, kChairComment}),
    Piece(11, kChair,          Numbered("yizi_b", "yizi"),                   0,   kPrices, {Comment, kChairComment}),
    Piece(12, kWindow,         Numbered("chuanghu_a", "chuanghu"),           500, kPrices, {RestSpeed, kRest},   {Physical, k1}),
    Piece(13, kWindow,         Numbered("chuanghu_b", "chuanghu"),           500, kPrices, {RestSpeed, kRest},   {Physical, k1}),
    Piece(14, kArtFrame,       Kept("office_huakuang"),                      500, kPrices, {Comment, k10}),
    Piece(15, kWaterDispenser, Numbered("yinshuiji_a", "yinshuiji"),         500, kPrices, {RestSpeed, kRest},   {Comment, k5}),
    Piece(16, kWaterDispenser, Numbered("yinshuiji_b", "yinshuiji"),         500, kPrices, {RestSpeed, kRest},   {Comment, k5}),
    Piece(17, kBench,          Numbered("yizi02_a", "yizi02"),               0,   kPrices, {Comment, k10}),
    Piece(18, kPlant,          Numbered("tree05_a", "tree05"),               500, kPrices, {RestSpeed, kRest},   {Physical, k1}),
    Piece(19, kPlant,          Numbered("tree05_b", "tree05"),               500, kPrices, {RestSpeed, kRest},   {Physical, k1}),
    Piece(20, kPlant,          Numbered("tree05_c", "tree05"),               500, kPrices, {RestSpeed, kRest},   {Physical, k1}),
    Piece(21, kPlant,          Numbered("tree05_d", "tree05"),               500, kPrices, {RestSpeed, kRest},   {Physical, k1}),
};
// clang-format on

constexpr int32_t kSofaType = 1;
// The last level with a sofa model of its own. If the sofa gains another look, raise this by one,
// or the new model would be replaced by the level-6 one.
constexpr int32_t kSofaLastModelLevel = 6;

}  // namespace

// Prices double up to level 5, grow by 1.7 a level up to level 8 and by 1.5 up to level 11, then
// double once more: 8000, 13600, later 39304, 58956, and 265302 at the end.
void Function_restConfig::InitData() {
    // Left non-const for the model change that follows, which touches only the rows of type 1
    // above level 6, the ones that get keys "7" to "12".
    std::vector<FurnitureDataCell> rows = FurnitureTableBuilder::BuildRows(kCatalogue);
    // The sofa has six looks; levels 7 to 12 show the level-6 one.
    KeepModelAbove(rows, kSofaType, kSofaLastModelLevel);
    // 21 types of 12 levels give keys "1" to "252". The television, type 7, begins at row 72 with
    // key "73".
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Function_restCell>(rows[i]));
}

}  // namespace Config
