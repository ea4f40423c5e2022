/*
 * Lists one clinic's furniture by type and fills a table with a row for each type at each level.
 * The catalogue goes through BuildLadderRows, and InitData numbers the resulting rows in sequence
 * to make their keys. The type numbers have a gap at 11 while the keys have none, so from type 12
 * on a key cannot be worked out from the type number as it can for types 1 to 10.
 */
#include "data/tables/Cure_frogConfig.h"

#include <string>
#include <vector>

#include "data/tables/ClinicFurnitureLadders.h"
#include "data/tables/ClinicFurnitureTexts.h"

namespace Config {
namespace {

using namespace ClinicFurniture;
using enum PowerUpType;

// Shared by the three treatment types, whose buy prices are 0, 8000 and 32000. The third costs
// four times the second, and the second four times the 2000 asked for the ordinary pieces.
constexpr Texts kTreatment = TreatmentInstrument("h_keshi_desc_07b");

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, buy price, price ladder, bonus slots 1 to 3
    {1,  kTreatment, Kept("keshi06_02a"), 0, P4, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {2,  kTreatment, Kept("keshi06_02b"), 8000, P4, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {3,  kTreatment, Kept("keshi06_02c"), 32000, P4, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {4,  kDesk, Numbered("bangongzhuo", "bangongzhuo"), 0, P4, From2(AddCureSpeed, B5), From2(SubtractFail, B22), From2(AddDepartmentPay, B10)},
    {5,  kChair, Numbered("yizi", "yizi"), 0, P4, From2(AddCureSpeed, B5), From2(SubtractFail, B22), From2(AddDepartmentPay, B10)},
    {6,  kLargeFileCabinet, Numbered("guizi03", "guizi03"), 2000, P4, From1(AddDepartmentPay, B19)},
    {7,  kBookcase, Numbered("shugui", "shugui"), 2000, P4, From1(AddDepartmentPay, B19)},
    {8,  kFileCabinet01, Numbered("guizi02", "guizi02"), 2000, P4, From1(AddCureSpeed, B5)},
    {9,  kFileCabinet02, Numbered("guizi01", "guizi01"), 2000, P4, From1(AddDepartmentPay, B14), From1(AddHappy, B3)},
    {10, kTrashCan, Numbered("lajitong", "lajitong"), 2000, P4, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
    // no type 11
    {12, kFireExtinguisher, Kept("miehuoqi_group"), 2000, P4, From1(AddDepartmentPay, B14), From1(AddHappy, B3)},
    {13, kMedicalInstruments, Kept("TV_a"), 2000, P4, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {14, kMedicalInstruments, Kept("TV_b"), 2000, P4, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {15, kMedicalInstruments, Kept("TV_c"), 2000, P4, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {16, kLamp, Numbered("taideng", "taideng"), 2000, P4, From1(AddDepartmentPay, B14), From1(AddClean, B26)},
    {17, kFrame, Numbered("picture", "picture"), 2000, P4, From1(AddDepartmentPay, B14), From1(AddHappy, B3)},
    {18, kWaterDispenser, Numbered("yinshuiji_a", "yinshuiji"), 2000, P4, From1(AddDepartmentPay, B14), From1(AddHappy, B3)},
    {19, kWaterDispenser, Numbered("yinshuiji_b", "yinshuiji"), 2000, P4, From1(AddDepartmentPay, B14), From1(AddHappy, B3)},
    {20, kBench, Numbered("yizi02_a", "yizi02"), 0, P4, From2(AddDepartmentPay, B14), From2(AddHappy, B3)},
    {21, kBench, Numbered("yizi02_group_a", "yizi02"), 0, P4, From2(AddDepartmentPay, B14), From2(AddHappy, B3)},
    {22, kBench, Numbered("yizi02_group_b", "yizi02"), 0, P4, From2(AddDepartmentPay, B14), From2(AddHappy, B3)},
    {23, kPlant, Numbered("tree05_a", "tree05"), 2000, P4, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
    {24, kPlant, Numbered("tree05_b", "tree05"), 2000, P4, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
    {25, kPlant, Numbered("tree05_c", "tree05"), 2000, P4, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
    {26, kPlant, Numbered("tree05_d", "tree05"), 2000, P4, From1(AddClean, B26), From1(AddDepartmentPay, B14)},
};
// clang-format on

}  // namespace

// The rows are plain FurnitureDataCell objects while the table stores Cure_frogCell. The derived
// class inherits the base constructors, but that gives no conversion from a finished base object,
// so each row passes through ToCell.
void Cure_frogConfig::InitData() {
    // 25 lines of 12 levels give 300 rows, matching the header. The missing type adds no empty
    // rows.
    const std::vector<FurnitureDataCell> rows = BuildLadderRows(kCatalogue);
    // Ten types come before type 12, so its level 1 is row 120 with key "121". Counting by type
    // number would give "133", which is type 13 at level 1. Filling the gap with a new line would
    // move every key from "121" on by 12.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Cure_frogCell>(rows[i]));
}

}  // namespace Config
