// The CosPlay clinic's furniture rows: sample rows column by column and the bonus sums of its furniture.
#include <gtest/gtest.h>

#include "data/tables/Cure_2ciyuanConfig.h"
#include "data/tables/Cure_FurnitureTestSupport.h"

namespace {

using namespace clinic_test;
using enum PowerUpType;
using Table = Config::Cure_2ciyuanConfig;

// Compares the CosPlay furniture table with values written out by hand. Sample rows are checked in
// full, the models of some types are followed over their levels, and the bonuses of a piece are
// added up and compared with quoted totals. The tests read the table through its shared instance,
// which is destroyed after each of them so that the next one builds it again.
class Cure2ciyuanTest : public ::testing::Test {
  protected:
    void TearDown() override { Table::DestroyInstanceForTests(); }
};

// With twelve levels to a type, the key is (type - 1) * 12 + level: type 11 at level 2 is 10 * 12
// + 2 = 122, and type 30 at level 12 is 360.
TEST_F(Cure2ciyuanTest, SampleRowsHoldEveryColumn) {
    const Bonus none;
    // clang-format off
    ExpectRows<Table>({
        {"1",   1,  1,  "kq_lvup_main", "keshi04_01a",    "h_furniture_11", "h_keshi_desc_04b",    "h_furniture_skill_11", none, none, none, 0},
        {"2",   1,  2,  "kq_lvup_main", "keshi04_01a",    "h_furniture_11", "h_keshi_desc_04b",    "h_furniture_skill_11", {SubtractFail, -0.1f}, {SubtractDeviceError, -0.1f}, none, 500},
        {"13",  2,  1,  "kq_lvup_main", "keshi04_01b",    "h_furniture_11", "h_keshi_desc_04b",    "h_furniture_skill_11", none, none, none, 1500},
        {"25",  3,  1,  "kq_lvup_main", "keshi04_01c",    "h_furniture_11", "h_keshi_desc_04b",    "h_furniture_skill_11", none, none, none, 6000},
        {"37",  4,  1,  "c_lvup_19",    "bangongzhuo",    "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_08", none, none, none, 0},
        {"38",  4,  2,  "c_lvup_19",    "bangongzhuo_02", "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_08", {AddCureSpeed, -0.3f}, {SubtractFail, -0.05f}, {AddDepartmentPay, 1}, 500},
        {"122", 11, 2,  "c_lvup_08",    "miehuoqi_group", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", {AddDepartmentPay, 3}, {AddHappy, 5}, none, 500},
        {"157", 14, 1,  "c_lvup_05",    "TV_group_a",     "h_furniture_06", "h_furniture_desc_06", "h_furniture_skill_07", {SubtractFail, -0.05f}, {SubtractDeviceError, -0.05f}, {AddCureSpeed, -0.3f}, 300},
        {"360", 30, 12, "c_lvup_18",    "tree05_12",      "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", {AddClean, 0.05f}, {AddDepartmentPay, 23}, none, 198976},
    });
    // clang-format on
}

TEST_F(Cure2ciyuanTest, InstrumentsAndTheFireExtinguisherKeepTheirModel) {
    const Rows rows = RowsInKeyOrder<Table>();
    // Other types may change their model with the level, as type 4 does from bangongzhuo to
    // bangongzhuo_02.
    for (int32_t type : {1, 2, 3, 11, 14, 15, 16})
        for (int32_t level = 2; level <= 12; ++level)
            EXPECT_EQ(Find(rows, type, level)->model(), Find(rows, type, 1)->model())
                << "type " << type << " level " << level;
}

TEST_F(Cure2ciyuanTest, OnePieceGivesTheQuotedSums) {
    const Rows rows = RowsInKeyOrder<Table>();
    // A total covers levels 1 to 12. Type 1 gives nothing at level 1 and -0.1 on each later level,
    // so 11 * -0.1 = -1.1; type 14 starts at level 1 with -0.05, so 12 * -0.05 = -0.6.
    std::vector<PieceSum> sums = {
        {1, 12, SubtractFail, "-1.1"},         {1, 12, SubtractDeviceError, "-1.1"},
        {4, 12, AddCureSpeed, "-0.59"},        {4, 12, SubtractFail, "-0.55"},
        {4, 12, AddDepartmentPay, "67"},       {5, 12, AddDepartmentPay, "67"},
        {6, 12, AddDepartmentPay, "210"},      {7, 12, AddDepartmentPay, "210"},
        {8, 12, AddCureSpeed, "-1.09"},        {14, 12, SubtractFail, "-0.6"},
        {14, 12, SubtractDeviceError, "-0.6"}, {14, 12, AddCureSpeed, "-0.6"},
        {21, 12, AddDepartmentPay, "111"},     {21, 12, AddHappy, "55"},
    };
    // These types already give 5 AddHappy at level 1 and reach 12 * 5 = 60, while type 21 above
    // starts at level 2 and reaches 55.
    for (int32_t type : {9, 11, 18, 19, 20}) {
        sums.push_back({type, 12, AddDepartmentPay, "113"});
        sums.push_back({type, 12, AddHappy, "60"});
    }
    for (int32_t type : {10, 12, 13, 17, 26, 30}) {
        sums.push_back({type, 12, AddClean, "0.6"});
        sums.push_back({type, 12, AddDepartmentPay, "113"});
    }
    ExpectPieceSums(rows, sums, Quoted::Decimal);
}

}  // namespace
