/*
 * Describes the furniture of one clinic as a compile-time catalogue of 30 types and expands it
 * into table rows at initialisation. Each line joins shared texts, model names, a buy price, the
 * price ladder P2 and up to three bonus slots. BuildLadderRows checks the lines and produces the
 * rows, which InitData then converts to this table's cell type and numbers. P2 covers levels 2 to
 * 12, so a bonus ladder used here must have twelve amounts.
 */
#include "data/tables/Cure_2ciyuanConfig.h"

#include <string>
#include <vector>

#include "data/tables/ClinicFurnitureLadders.h"
#include "data/tables/ClinicFurnitureTexts.h"

namespace Config {
namespace {

using namespace ClinicFurniture;
using enum PowerUpType;

// Used by types 1 to 3. Only the description key is particular to this clinic; the name, effect
// text and icon come from TreatmentInstrument.
constexpr Texts kTreatment = TreatmentInstrument("h_keshi_desc_04b");

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, buy price, price ladder, bonus slots 1 to 3
    {1,  kTreatment, Kept("keshi04_01a"), 0, P2, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {2,  kTreatment, Kept("keshi04_01b"), 1500, P2, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {3,  kTreatment, Kept("keshi04_01c"), 6000, P2, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {4,  kDesk, Numbered("bangongzhuo", "bangongzhuo"), 0, P2, From2(AddCureSpeed, B5), From2(SubtractFail, B22), From2(AddDepartmentPay, B7)},
    {5,  kChair, Numbered("yizi", "yizi"), 0, P2, From2(AddCureSpeed, B5), From2(SubtractFail, B22), From2(AddDepartmentPay, B7)},
    {6,  kLargeFileCabinet, Numbered("guizi03", "guizi03"), 300, P2, From1(AddDepartmentPay, B16)},
    {7,  kBookcase, Numbered("shugui", "shugui"), 300, P2, From1(AddDepartmentPay, B16)},
    {8,  kFileCabinet01, Numbered("guizi02", "guizi02"), 300, P2, From1(AddCureSpeed, B5)},
    {9,  kFileCabinet02, Numbered("guizi01", "guizi01"), 300, P2, From1(AddDepartmentPay, B9), From1(AddHappy, B3)},
    {10, kTrashCan, Numbered("lajitong", "lajitong"), 300, P2, From1(AddClean, B26), From1(AddDepartmentPay, B9)},
    {11, kFireExtinguisher, Kept("miehuoqi_group"), 300, P2, From1(AddDepartmentPay, B9), From1(AddHappy, B3)},
    {12, kWindow, Numbered("chuanghu_a", "chuanghu"), 300, P2, From1(AddDepartmentPay, B9), From1(AddClean, B26)},
    {13, kWindow, Numbered("chuanghu_b", "chuanghu"), 300, P2, From1(AddDepartmentPay, B9), From1(AddClean, B26)},
    {14, kMedicalInstruments, Kept("TV_group_a"), 300, P2, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {15, kMedicalInstruments, Kept("TV_group_b"), 300, P2, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {16, kMedicalInstruments, Kept("TV_group_c"), 300, P2, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {17, kLamp, Numbered("taideng", "taideng"), 300, P2, From1(AddDepartmentPay, B9), From1(AddClean, B26)},
    {18, kFrame, Numbered("picture", "picture"), 300, P2, From1(AddDepartmentPay, B9), From1(AddHappy, B3)},
    {19, kWaterDispenser, Numbered("yinshuiji_a", "yinshuiji"), 300, P2, From1(AddDepartmentPay, B9), From1(AddHappy, B3)},
    {20, kWaterDispenser, Numbered("yinshuiji_b", "yinshuiji"), 300, P2, From1(AddDepartmentPay, B9), From1(AddHappy, B3)},
    {21, kBench, Numbered("yizi02_a", "yizi02"), 0, P2, From2(AddDepartmentPay, B9), From2(AddHappy, B3)},
    {22, kBench, Numbered("yizi02_b", "yizi02"), 0, P2, From2(AddDepartmentPay, B9), From2(AddHappy, B3)},
    {23, kBench, Numbered("yizi02_c", "yizi02"), 0, P2, From2(AddDepartmentPay, B9), From2(AddHappy, B3)},
    {24, kBench, Numbered("yizi02_d", "yizi02"), 0, P2, From2(AddDepartmentPay, B9), From2(AddHappy, B3)},
    {25, kBench, Numbered("yizi02_e", "yizi02"), 0, P2, From2(AddDepartmentPay, B9), From2(AddHappy, B3)},
    {26, kPlant, Numbered("tree05_a", "tree05"), 300, P2, From1(AddClean, B26), From1(AddDepartmentPay, B9)},
    {27, kPlant, Numbered("tree05_b", "tree05"), 300, P2, From1(AddClean, B26), From1(AddDepartmentPay, B9)},
    {28, kPlant, Numbered("tree05_c", "tree05"), 300, P2, From1(AddClean, B26), From1(AddDepartmentPay, B9)},
    {29, kPlant, Numbered("tree05_d", "tree05"), 300, P2, From1(AddClean, B26), From1(AddDepartmentPay, B9)},
    {30, kPlant, Numbered("tree05_e", "tree05"), 300, P2, From1(AddClean, B26), From1(AddDepartmentPay, B9)},
};
// clang-format on

}  // namespace

// From1 and From2 decide what level 1 gives. Type 8 costs 300 and uses B5 with From1, so it starts
// at -0.5 and gets -0.3 at level 2 for 500. Type 4 costs 0 and uses B5 with From2, so level 1 has
// no bonus, -0.5 is skipped and level 2 gives -0.3.
void Cure_2ciyuanConfig::InitData() {
    // The whole catalogue is checked and expanded before the first AddRow, so a std::logic_error
    // from a bad line leaves this function with no row added.
    const std::vector<FurnitureDataCell> rows = BuildLadderRows(kCatalogue);
    // Keys are the row's position counted from 1, not the furniture type, so adding or removing a
    // catalogue line anywhere but at the end shifts the keys of the rows after it.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Cure_2ciyuanCell>(rows[i]));
}

}  // namespace Config
