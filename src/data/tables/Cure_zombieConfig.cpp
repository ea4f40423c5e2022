/*
 * Describes a clinic's furniture in 18 lines and expands them into a table of levels. InitData
 * passes the catalogue to BuildLadderRows and adds the rows in the order they come back, numbering
 * them as it goes. Type 14 is absent, so keys and type numbers part ways after type 13.
 */
#include "data/tables/Cure_zombieConfig.h"

#include <string>
#include <vector>

#include "data/tables/ClinicFurnitureLadders.h"
#include "data/tables/ClinicFurnitureTexts.h"

namespace Config {
namespace {

using namespace ClinicFurniture;
using enum PowerUpType;

// Used by types 1 to 3, which cost 0, 6000 and 24000 to buy; the ordinary pieces cost 1500, a
// quarter of the second price.
constexpr Texts kTreatment = TreatmentInstrument("h_keshi_desc_08b");

// clang-format off
constexpr Line kCatalogue[] = {
    // type, texts, models, buy price, price ladder, bonus slots 1 to 3
    {1,  kTreatment, Kept("keshi06_01a"), 0, P3, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {2,  kTreatment, Kept("keshi06_01b"), 6000, P3, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {3,  kTreatment, Kept("keshi06_01c"), 24000, P3, From2(SubtractFail, B23), From2(SubtractDeviceError, B29)},
    {4,  kDesk, Numbered("bangongzhuo", "bangongzhuo"), 0, P3, From2(AddCureSpeed, B5), From2(SubtractFail, B22), From2(AddDepartmentPay, B8)},
    {5,  kChair, Numbered("yizi", "yizi"), 0, P3, From2(AddCureSpeed, B5), From2(SubtractFail, B22), From2(AddDepartmentPay, B8)},
    {6,  kLargeFileCabinet, Numbered("guizi03", "guizi03"), 1500, P3, From1(AddDepartmentPay, B18)},
    {7,  kBookcase, Numbered("shugui", "shugui"), 1500, P3, From1(AddDepartmentPay, B18)},
    {8,  kFileCabinet01, Numbered("guizi02", "guizi02"), 1500, P3, From1(AddCureSpeed, B5)},
    {9,  kFileCabinet02, Numbered("guizi01", "guizi01"), 1500, P3, From1(AddDepartmentPay, B13), From1(AddHappy, B3)},
    {10, kTrashCan, Numbered("lajitong", "lajitong"), 1500, P3, From1(AddClean, B26), From1(AddDepartmentPay, B13)},
    {11, kFireExtinguisher, Fixed("miehuoqi_group", "miehuoqi"), 1500, P3, From1(AddDepartmentPay, B13), From1(AddHappy, B3)},
    {12, kWindow, Numbered("chuanghu_a", "chuanghu"), 1500, P3, From1(AddDepartmentPay, B13), From1(AddClean, B26)},
    {13, kWindow, Numbered("chuanghu_b", "chuanghu"), 1500, P3, From1(AddDepartmentPay, B13), From1(AddClean, B26)},
    // no type 14
    {15, kWaterDispenser, Numbered("yinshuiji", "yinshuiji"), 1500, P3, From1(AddDepartmentPay, B13), From1(AddHappy, B3)},
    {16, kLamp, Numbered("taideng", "taideng"), 1500, P3, From1(AddDepartmentPay, B13), From1(AddClean, B26)},
    {17, kFrame, Numbered("picture", "picture"), 1500, P3, From1(AddDepartmentPay, B13), From1(AddHappy, B3)},
    {18, kPlant, Numbered("tree05_a", "tree05"), 1500, P3, From1(AddClean, B26), From1(AddDepartmentPay, B13)},
    {19, kPlant, Numbered("tree05_b", "tree05"), 1500, P3, From1(AddClean, B26), From1(AddDepartmentPay, B13)},
};
// clang-format on

}  // namespace

// A new type goes at the end of the catalogue if existing keys are to stay the same. A line for
// type 14 in its numeric place would give it the keys that type 15 has now.
void Cure_zombieConfig::InitData() {
    // 18 lines of 12 levels make the 216 rows named in the header.
    const std::vector<FurnitureDataCell> rows = BuildLadderRows(kCatalogue);
    // Up to type 13 the key is (type - 1) * 12 + level, and from type 15 it is (type - 2) * 12 +
    // level. Type 15 at level 1 is therefore "157", and type 19 at level 12 is "216".
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddRow(std::to_string(i + 1), FurnitureTableBuilder::ToCell<Cure_zombieCell>(rows[i]));
}

}  // namespace Config
