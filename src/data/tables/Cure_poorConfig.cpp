/*
 * Defines the furniture of one clinic in 29 lines and builds its level table from them. Each line
 * names a type's texts, models, buy price, price ladder and up to three bonuses, and
 * BuildLadderRows turns it into that type's consecutive levels. InitData then stores the rows
 * under keys counted from "1". Nothing in the loop looks at type or level, so the sequence of
 * lines alone decides which key a level gets.
 */
#include "data/tables/Cure_poorConfig.h"

#include <string>
#include <vector>

#include "data/tables/ClinicFurnitureLadders.h"
#include "data/tables/ClinicFurnitureTexts.h"

namespace Config {
namespace {

using namespace ClinicFurniture;
using enum PowerUpType;

// The treatment types 1 to 3 use these texts. Being constexpr, the value is worked out at compile
// time, which the constexpr catalogue below needs from everything it is built of.
constexpr Texts kTreatment = TreatmentInstrument("h_keshi_desc_01b");

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, buy price, price ladder, bonus slots 1 to 3
    {1,  kTreatment, Kept("keshi01_03a"), 0,     P5, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {2,  kTreatment, Kept("keshi01_03b"), 12000, P5, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {3,  kTreatment, Kept("keshi01_03c"), 48000, P5, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {4,  kDesk,  Numbered("bangongzhuo", "bangongzhuo"), 0, P5, From2(AddCureSpeed, B5), From2(SubtractFail, B22), From2(AddDepartmentPay, B10)},
    {5,  kChair, Numbered("yizi", "yizi"),               0, P5, From2(AddCureSpeed, B5), From2(SubtractFail, B22), From2(AddDepartmentPay, B10)},
    {6,  kLargeFileCabinet, Numbered("guizi03", "guizi03"),  3000, P5, From1(AddDepartmentPay, B19)},
    {7,  kBookcase,         Numbered("shugui", "shugui"),    3000, P5, From1(AddDepartmentPay, B19)},
    {8,  kFileCabinet01,    Numbered("guizi02", "guizi02"),  3000, P5, From1(AddCureSpeed, B5)},
    {9,  kFileCabinet02,    Numbered("guizi01", "guizi01"),  3000, P5, From1(AddDepartmentPay, B14), From1(AddHappy, B3)},
    {10, kTrashCan,         Numbered("lajitong", "lajitong"), 3000, P5, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
    {11, kFireExtinguisher, Fixed("miehuoqi_group", "miehuoqi"), 3000, P5, From1(AddDepartmentPay, B14), From1(AddHappy, B3)},
    {12, kWindow, Numbered("chuanghu_a", "chuanghu"), 3000, P5, From1(AddDepartmentPay, B14), From1(AddClean, B26)},
    {13, kWindow, Numbered("chuanghu_b", "chuanghu"), 3000, P5, From1(AddDepartmentPay, B14), From1(AddClean, B26)},
    {14, kMedicalInstruments, Kept("TV_group_a"), 3000, P5, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {15, kMedicalInstruments, Kept("TV_group_b"), 3000, P5, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {16, kMedicalInstruments, Kept("TV_group_c"), 3000, P5, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {17, kWaterDispenser, Numbered("yinshuiji_a", "yinshuiji"), 3000, P5, From1(AddDepartmentPay, B14), From1(AddHappy, B3)},
    {18, kWaterDispenser, Numbered("yinshuiji_b", "yinshuiji"), 3000, P5, From1(AddDepartmentPay, B14), From1(AddHappy, B3)},
    {19, kLamp,  Numbered("taideng", "taideng"), 3000, P5, From1(AddDepartmentPay, B14), From1(AddClean, B26)},
    {20, kFrame, Numbered("picture", "picture"), 3000, P5, From1(AddDepartmentPay, B14), From1(AddHappy, B3)},
    {21, kBench, Numbered("yizi02_a", "yizi02"), 0, P5, From2(AddDepartmentPay, B14), From2(AddHappy, B3)},
    {22, kBench, Numbered("yizi02_b", "yizi02"), 0, P5, From2(AddDepartmentPay, B14), From2(AddHappy, B3)},
    {23, kBench, Numbered("yizi02_c", "yizi02"), 0, P5, From2(AddDepartmentPay, B14), From2(AddHappy, B3)},
    {24, kBench, Numbered("yizi02_d", "yizi02"), 0, P5, From2(AddDepartmentPay, B14), From2(AddHappy, B3)},
    {25, kPlant, Numbered("tree05_a", "tree05"), 3000, P5, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
    {26, kPlant, Numbered("tree05_b", "tree05"), 3000, P5, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
    {27, kPlant, Numbered("tree05_c", "tree05"), 3000, P5, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
    {28, kPlant, Numbered("tree05_d", "tree05"), 3000, P5, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
    {29, kPlant, Numbered("tree05_e", "tree05"), 3000, P5, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
};
// clang-format on

}  // namespace

// All 29 lines take the same price ladder, P5, so types differ in price only by their buy price.
// That is 0 for the desk, the chair, the benches and the first treatment type, 3000 for ordinary
// pieces, and 12000 and 48000 for the other two treatment types, each step being four times the
// one before.
void Cure_poorConfig::InitData() {
    // 29 lines of 12 levels make 348 rows, and the header passes the same number to ConfigTable;
    // the two have to change together when a type is added.
    const std::vector<FurnitureDataCell> rows = BuildLadderRows(kCatalogue);
    // With no gap in the types, the key is (type - 1) * 12 + level. Type 14 at level 3 gives 13 *
    // 12 + 3, so its key is "159", and type 29 at level 12 gives "348". The keys are plain decimal
    // text with no leading zeros.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Cure_poorCell>(rows[i]));
}

}  // namespace Config
