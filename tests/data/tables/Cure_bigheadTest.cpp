// The big-head clinic's furniture rows: sample rows column by column, its two price ladders and the bonus
// sums of its furniture.
#include <gtest/gtest.h>

#include "data/tables/Cure_FurnitureTestSupport.h"
#include "data/tables/Cure_bigheadConfig.h"

namespace {

using namespace clinic_test;
using enum PowerUpType;
using Table = Config::Cure_bigheadConfig;

class CureBigheadTest : public ::testing::Test {
  protected:
    void TearDown() override { Table::DestroyInstanceForTests(); }
};

TEST_F(CureBigheadTest, SampleRowsHoldEveryColumn) {
    const Bonus none;
    // clang-format off
    ExpectRows<Table>({
        {"1",   1,  1,  "kq_lvup_main", "keshi05_01a",    "h_furniture_11", "h_keshi_desc_05b",    "h_furniture_skill_11", none, none, none, 0},
        {"336", 28, 12, "c_lvup_18",    "tree05_12",      "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", {AddClean, 0.05f}, {AddDepartmentPay, 44}, none, 2122416},
        {"145", 13, 1,  "c_lvup_05",    "TV_a",           "h_furniture_06", "h_furniture_desc_06", "h_furniture_skill_07", {SubtractFail, -0.05f}, {SubtractDeviceError, -0.05f}, {AddCureSpeed, -0.3f}, 4000},
        {"37",  4,  1,  "c_lvup_19",    "bangongzhuo",    "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_08", none, none, none, 0},
        {"38",  4,  2,  "c_lvup_19",    "bangongzhuo_02", "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_08", {AddCureSpeed, -0.3f}, {SubtractFail, -0.05f}, {AddDepartmentPay, 3}, 8000},
        {"13",  2,  1,  "kq_lvup_main", "keshi05_01b",    "h_furniture_11", "h_keshi_desc_05b",    "h_furniture_skill_11", none, none, none, 16000},
        {"25",  3,  1,  "kq_lvup_main", "keshi05_01c",    "h_furniture_11", "h_keshi_desc_05b",    "h_furniture_skill_11", none, none, none, 64000},
        {"12",  1,  12, "kq_lvup_main", "keshi05_01a",    "h_furniture_11", "h_keshi_desc_05b",    "h_furniture_skill_11", {SubtractFail, -0.1f}, {SubtractDeviceError, -0.1f}, none, 6144000},
        {"24",  2,  12, "kq_lvup_main", "keshi05_01b",    "h_furniture_11", "h_keshi_desc_05b",    "h_furniture_skill_11", {SubtractFail, -0.1f}, {SubtractDeviceError, -0.1f}, none, 2122416},
        {"121", 11, 1,  "c_lvup_08",    "miehuoqi_group", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", {AddDepartmentPay, 5}, {AddHappy, 5}, none, 4000},
        {"122", 11, 2,  "c_lvup_08",    "miehuoqi",       "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", {AddDepartmentPay, 6}, {AddHappy, 5}, none, 8000},
    });
    // clang-format on
}

TEST_F(CureBigheadTest, OnePieceGivesTheQuotedSums) {
    const Rows rows = RowsInKeyOrder<Table>();
    ExpectPieceSums(rows,
                    {
                        {6, 12, AddDepartmentPay, "459"},
                        {20, 1, AddDepartmentPay, "0"},
                        {20, 1, AddHappy, "0"},
                        {20, 12, AddDepartmentPay, "234"},
                        {20, 12, AddHappy, "55"},
                        {4, 12, AddDepartmentPay, "145"},
                    },
                    Quoted::Float);
}

}  // namespace
