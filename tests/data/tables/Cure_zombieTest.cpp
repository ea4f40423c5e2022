// The zombie clinic's furniture rows: sample rows column by column, the missing type 14 and the bonus sums
// of its furniture.
#include <gtest/gtest.h>

#include "data/tables/Cure_FurnitureTestSupport.h"
#include "data/tables/Cure_zombieConfig.h"

namespace {

using namespace clinic_test;
using enum PowerUpType;
using Table = Config::Cure_zombieConfig;

class CureZombieTest : public ::testing::Test {
  protected:
    void TearDown() override { Table::DestroyInstanceForTests(); }
};

TEST_F(CureZombieTest, SampleRowsHoldEveryColumn) {
    const Bonus none;
    // Rows "156" and "157" meet across the missing type 14.
    // clang-format off
    ExpectRows<Table>({
        {"1",   1,  1,  "kq_lvup_main", "keshi06_01a",    "h_furniture_11", "h_keshi_desc_08b",    "h_furniture_skill_11", none, none, none, 0},
        {"12",  1,  12, "kq_lvup_main", "keshi06_01a",    "h_furniture_11", "h_keshi_desc_08b",    "h_furniture_skill_11", {SubtractFail, -0.1f}, {SubtractDeviceError, -0.1f}, none, 795906},
        {"13",  2,  1,  "kq_lvup_main", "keshi06_01b",    "h_furniture_11", "h_keshi_desc_08b",    "h_furniture_skill_11", none, none, none, 6000},
        {"25",  3,  1,  "kq_lvup_main", "keshi06_01c",    "h_furniture_11", "h_keshi_desc_08b",    "h_furniture_skill_11", none, none, none, 24000},
        {"37",  4,  1,  "c_lvup_19",    "bangongzhuo",    "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_08", none, none, none, 0},
        {"38",  4,  2,  "c_lvup_19",    "bangongzhuo_02", "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_08", {AddCureSpeed, -0.3f}, {SubtractFail, -0.05f}, {AddDepartmentPay, 2}, 3000},
        {"156", 13, 12, "c_lvup_02",    "chuanghu_12",    "h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", {AddDepartmentPay, 33}, {AddClean, 0.05f}, none, 795906},
        {"157", 15, 1,  "c_lvup_14",    "yinshuiji",      "h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_05", {AddDepartmentPay, 3}, {AddHappy, 5}, none, 1500},
        {"216", 19, 12, "c_lvup_18",    "tree05_12",      "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", {AddClean, 0.05f}, {AddDepartmentPay, 33}, none, 795906},
    });
    // clang-format on
}

TEST_F(CureZombieTest, ModelsOfTheFireExtinguisherAndTheWindows) {
    const Table& table = Table::getInstace();
    EXPECT_EQ(table.getCell("121")->model(), "miehuoqi_group");
    for (int32_t key = 122; key <= 132; ++key)
        EXPECT_EQ(table.getCell(key)->model(), "miehuoqi") << "key " << key;
    EXPECT_EQ(table.getCell("137")->model(), "chuanghu_05");
    EXPECT_EQ(table.getCell("149")->model(), "chuanghu_05");
}

TEST_F(CureZombieTest, OnePieceGivesTheQuotedSums) {
    const Rows rows = RowsInKeyOrder<Table>();
    ExpectPieceSums(rows,
                    {
                        {1, 12, SubtractFail, "-1.1"},
                        {1, 12, SubtractDeviceError, "-1.1"},
                        {4, 12, AddCureSpeed, "-0.59"},
                        {4, 12, SubtractFail, "-0.55"},
                        {4, 12, AddDepartmentPay, "104"},
                        {5, 12, AddDepartmentPay, "104"},
                        {6, 12, AddDepartmentPay, "321"},
                        {7, 12, AddDepartmentPay, "321"},
                        {8, 12, AddCureSpeed, "-1.09"},
                        {18, 12, AddClean, "0.6"},
                        {18, 12, AddDepartmentPay, "169"},
                    },
                    Quoted::Decimal);
}

}  // namespace
