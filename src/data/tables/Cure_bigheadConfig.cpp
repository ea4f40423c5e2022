/*
 * Holds the furniture of one clinic as 28 catalogue lines and turns them into a table with one row
 * per type and level. InitData has the shared helper BuildLadderRows expand the lines, then adds
 * every row as this table's own cell type. A row's position gives its string key, so the order of
 * the catalogue is part of the data. InitData is private, and the base class ConfigTable, a
 * friend, can reach it.
 */
#include "data/tables/Cure_bigheadConfig.h"

#include <string>
#include <vector>

#include "data/tables/ClinicFurnitureLadders.h"
#include "data/tables/ClinicFurnitureTexts.h"

namespace Config {
namespace {

using namespace ClinicFurniture;
using enum PowerUpType;

// Types 1 to 3 share these texts and the same two bonuses; they differ in model and in buy price,
// which goes from 0 to 16000 to 64000. The argument is the text key that changes from clinic to
// clinic.
constexpr Texts kTreatment = TreatmentInstrument("h_keshi_desc_05b");

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, buy price, price ladder, bonus slots 1 to 3
    {1,  kTreatment, Kept("keshi05_01a"), 0, P10, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {2,  kTreatment, Kept("keshi05_01b"), 16000, P6, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {3,  kTreatment, Kept("keshi05_01c"), 64000, P6, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {4,  kDesk, Numbered("bangongzhuo", "bangongzhuo"), 0, P6, From2(AddCureSpeed, B5), From2(SubtractFail, B22), From2(AddDepartmentPay, B11)},
    {5,  kChair, Numbered("yizi", "yizi"), 0, P6, From2(AddCureSpeed, B5), From2(SubtractFail, B22), From2(AddDepartmentPay, B11)},
    {6,  kLargeFileCabinet, Numbered("guizi03", "guizi03"), 4000, P6, From1(AddDepartmentPay, B20)},
    {7,  kBookcase, Numbered("shugui", "shugui"), 4000, P6, From1(AddDepartmentPay, B20)},
    {8,  kFileCabinet01, Numbered("guizi02", "guizi02"), 4000, P6, From1(AddCureSpeed, B5)},
    {9,  kFileCabinet02, Numbered("guizi01", "guizi01"), 4000, P6, From1(AddDepartmentPay, B15), From1(AddHappy, B3)},
    {10, kTrashCan, Numbered("lajitong", "lajitong"), 4000, P6, From1(AddClean, B26), From1(AddDepartmentPay, B15)},
    {11, kFireExtinguisher, Fixed("miehuoqi_group", "miehuoqi"), 4000, P6, From1(AddDepartmentPay, B15), From1(AddHappy, B3)},
    {12, kWindow, Numbered("chuanghu", "chuanghu"), 4000, P6, From1(AddDepartmentPay, B15), From1(AddClean, B26)},
    {13, kMedicalInstruments, Kept("TV_a"), 4000, P6, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {14, kMedicalInstruments, Kept("TV_b"), 4000, P6, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {15, kMedicalInstruments, Kept("TV_c"), 4000, P6, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {16, kMedicalInstruments, Kept("TV_group"), 4000, P6, From1(SubtractFail, B22), From1(SubtractDeviceError, B28), From1(AddCureSpeed, B4)},
    {17, kLamp, Numbered("taideng", "taideng"), 4000, P6, From1(AddDepartmentPay, B15), From1(AddClean, B26)},
    {18, kWaterDispenser, Numbered("yinshuiji", "yinshuiji"), 4000, P6, From1(AddDepartmentPay, B15), From1(AddHappy, B3)},
    {19, kFrame, Numbered("picture", "picture"), 4000, P6, From1(AddDepartmentPay, B15), From1(AddHappy, B3)},
    {20, kBench, Numbered("yizi02_a", "yizi02"), 0, P6, From2(AddDepartmentPay, B15), From2(AddHappy, B3)},
    {21, kBench, Numbered("yizi02_b", "yizi02"), 0, P6, From2(AddDepartmentPay, B15), From2(AddHappy, B3)},
    {22, kBench, Numbered("yizi02_c", "yizi02"), 0, P6, From2(AddDepartmentPay, B15), From2(AddHappy, B3)},
    {23, kPlant, Numbered("tree05_a", "tree05"), 4000, P6, From1(AddClean, B26), From1(AddDepartmentPay, B15)},
    {24, kPlant, Numbered("tree05_b", "tree05"), 4000, P6, From1(AddClean, B26), From1(AddDepartmentPay, B15)},
    {25, kPlant, Numbered("tree05_c", "tree05"), 4000, P6, From1(AddClean, B26), From1(AddDepartmentPay, B15)},
    {26, kPlant, Numbered("tree05_d", "tree05"), 4000, P6, From1(AddClean, B26), From1(AddDepartmentPay, B15)},
    {27, kPlant, Numbered("tree05_e", "tree05"), 4000, P6, From1(AddClean, B26), From1(AddDepartmentPay, B15)},
    {28, kPlant, Numbered("tree05_f", "tree05"), 4000, P6, From1(AddClean, B26), From1(AddDepartmentPay, B15)},
};
// clang-format on

}  // namespace

void Cure_bigheadConfig::InitData() {
    // The expansion gives 12 rows to a line, level 1 first, so 28 lines make 336 rows, the number
    // the header hands to ConfigTable. A type added to the catalogue means 12 more there.
    const std::vector<FurnitureDataCell> rows = BuildLadderRows(kCatalogue);
    // Rows count from 0 and keys from "1": type 2 at level 1 is row 12 and gets "13". A line put
    // in or taken out before the end would move the keys of all later types by 12.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Cure_bigheadCell>(rows[i]));
}

}  // namespace Config
