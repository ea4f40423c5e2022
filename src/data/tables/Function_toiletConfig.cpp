/*
 * Fills the toilet table, whose types do not all have the same number of levels. InitData expands
 * the catalogue through BuildLadderRows and numbers the rows in the order they come out. Types 1
 * to 26 have 5 levels and take keys "1" to "130"; types 27 to 30 have 12 and take "131" to "178".
 * A key is therefore (type - 1) * 5 + level up to type 26, and 130 + (type - 27) * 12 + level
 * after it.
 */
#include "data/tables/Function_toiletConfig.h"

#include <string>
#include <vector>

#include "data/tables/ClinicFurnitureLadders.h"

namespace Config {
namespace {

using namespace ClinicFurniture;
using enum PowerUpType;

// ---- texts: name, description, effect, icon -------------------------------------------------------------

// clang-format off
constexpr Texts kFlushToilet{"h_furniture_16", "h_furniture_desc_16", "h_furniture_skill_13", "c_lvup_21"};
// Same effect text as kFlushToilet, as both give AddClean, but from ladder B24 where the toilets
// use B25.
constexpr Texts kUrinal{"h_furniture_17", "h_furniture_desc_17", "h_furniture_skill_13", "c_lvup_12"};
constexpr Texts kHandDryer{"h_furniture_18", "h_furniture_desc_18", "h_furniture_skill_14", "c_lvup_35"};
// Shares its effect text with kHandDryer; types 21 to 26 all give AddHappy from ladder B1.
constexpr Texts kSink{"h_furniture_19", "h_furniture_desc_19", "h_furniture_skill_14", "c_lvup_36"};
// The same four texts as the plant of the security room, but the lines below pair it with price
// ladder P1 instead of P8.
constexpr Texts kPlant{"h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_04", "c_lvup_18"};

// Model letters run backwards within each group of four toilets: type 1 is gejian_d, type 4 is
// gejian_a and type 5 is gejian_h, so a type cannot be worked out from its letter. Types 24 and 26
// are the paid lines that still use From2.
constexpr Line kCatalogue[] = {
    // type, texts, models, buy price, price ladder, bonus slots 1 to 3
    {1,  kFlushToilet, Kept("gejian_d"), 0, P7, From2(AddClean, B25)},
    {2,  kFlushToilet, Kept("gejian_c"), 1500, P7, From1(AddClean, B25)},
    {3,  kFlushToilet, Kept("gejian_b"), 1500, P7, From1(AddClean, B25)},
    {4,  kFlushToilet, Kept("gejian_a"), 1500, P7, From1(AddClean, B25)},
    {5,  kFlushToilet, Kept("gejian_h"), 0, P7, From2(AddClean, B25)},
    {6,  kFlushToilet, Kept("gejian_g"), 1500, P7, From1(AddClean, B25)},
    {7,  kFlushToilet, Kept("gejian_f"), 1500, P7, From1(AddClean, B25)},
    {8,  kFlushToilet, Kept("gejian_e"), 1500, P7, From1(AddClean, B25)},
    {9,  kFlushToilet, Kept("gejian_l"), 0, P7, From2(AddClean, B25)},
    {10, kFlushToilet, Kept("gejian_k"), 1500, P7, From1(AddClean, B25)},
    {11, kFlushToilet, Kept("gejian_j"), 1500, P7, From1(AddClean, B25)},
    {12, kFlushToilet, Kept("gejian_i"), 1500, P7, From1(AddClean, B25)},
    {13, kFlushToilet, Kept("gejian_p"), 0, P7, From2(AddClean, B25)},
    {14, kFlushToilet, Kept("gejian_o"), 1500, P7, From1(AddClean, B25)},
    {15, kFlushToilet, Kept("gejian_n"), 1500, P7, From1(AddClean, B25)},
    {16, kFlushToilet, Kept("gejian_m"), 1500, P7, From1(AddClean, B25)},
    {17, kUrinal, Kept("xiaobianchi_a"), 0, P7, From2(AddClean, B24)},
    {18, kUrinal, Kept("xiaobianchi_b"), 1500, P7, From1(AddClean, B24)},
    {19, kUrinal, Kept("xiaobianchi_c"), 1500, P7, From1(AddClean, B24)},
    {20, kUrinal, Kept("xiaobianchi_d"), 1500, P7, From1(AddClean, B24)},
    {21, kHandDryer, Kept("ganshouji_a"), 0, P7, From2(AddHappy, B1)},
    {22, kHandDryer, Kept("ganshouji_b"), 0, P7, From2(AddHappy, B1)},
    {23, kSink, Kept("xushoutai_a"), 0, P7, From2(AddHappy, B1)},
    {24, kSink, Kept("xushoutai_b"), 2000, P7, From2(AddHappy, B1)},
    {25, kSink, Kept("xushoutai_c"), 0, P7, From2(AddHappy, B1)},
    {26, kSink, Kept("xushoutai_d"), 2000, P7, From2(AddHappy, B1)},
    {27, kPlant, Numbered("tree05_a", "tree05"), 150, P1, From1(AddClean, B27)},
    {28, kPlant, Numbered("tree05_b", "tree05"), 150, P1, From1(AddClean, B27)},
    {29, kPlant, Numbered("tree05_c", "tree05"), 150, P1, From1(AddClean, B27)},
    {30, kPlant, Numbered("tree05_d", "tree05"), 150, P1, From1(AddClean, B27)},
};
// clang-format on

}  // namespace

void Function_toiletConfig::InitData() {
    const std::vector<FurnitureDataCell> rows = BuildLadderRows(kCatalogue);
    // The running index works across the change from 5 to 12 levels, which a fixed number of
    // levels per type would not.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Function_toiletCell>(rows[i]));
}

}  // namespace Config
