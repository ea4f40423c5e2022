// The frog clinic's furniture rows: sample rows column by column, the missing type 11 and the bonus sums of
// its furniture.
#include <gtest/gtest.h>

#include "data/tables/Cure_FurnitureTestSupport.h"
#include "data/tables/Cure_frogConfig.h"

namespace {

using namespace clinic_test;
using enum PowerUpType;
using Table = Config::Cure_frogConfig;

class CureFrogTest : public ::testing::Test {
  protected:
    void TearDown() override { Table::DestroyInstanceForTests(); }
};

TEST_F(CureFrogTest, SampleRowsHoldEveryColumn) {
    const Bonus none;
    // Rows "120" and "121" meet across the missing type 11.
    // clang-format off
    ExpectRows<Table>({
        {"1",   1,  1,  "kq_lvup_main", "keshi06_02a",    "h_furniture_11", "h_keshi_desc_07b",    "h_furniture_skill_11", none, none, none, 0},
        {"2",   1,  2,  "kq_lvup_main", "keshi06_02a",    "h_furniture_11", "h_keshi_desc_07b",    "h_furniture_skill_11", {SubtractFail, -0.1f}, {SubtractDeviceError, -0.1f}, none, 4000},
        {"38",  4,  2,  "c_lvup_19",    "bangongzhuo_02", "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_08", {AddCureSpeed, -0.3f}, {SubtractFail, -0.05f}, {AddDepartmentPay, 3}, 4000},
        {"133", 13, 1,  "c_lvup_05",    "TV_a",           "h_furniture_06", "h_furniture_desc_06", "h_furniture_skill_07", {SubtractFail, -0.05f}, {SubtractDeviceError, -0.05f}, {AddCureSpeed, -0.3f}, 2000},
        {"120", 10, 12, "c_lvup_07",    "lajitong_12",    "h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_06", {AddClean, 0.05f}, {AddDepartmentPay, 38}, none, 1061208},
        {"121", 12, 1,  "c_lvup_08",    "miehuoqi_group", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", {AddDepartmentPay, 4}, {AddHappy, 5}, none, 2000},
        {"300", 26, 12, "c_lvup_18",    "tree05_12",      "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", {AddClean, 0.05f}, {AddDepartmentPay, 38}, none, 1061208},
    });
    // clang-format on
}

TEST_F(CureFrogTest, BenchesStartAsTheirOwnGroupsAndShareLaterModels) {
    const Rows rows = RowsInKeyOrder<Table>();
    EXPECT_EQ(Find(rows, 20, 1)->model(), "yizi02_a");
    EXPECT_EQ(Find(rows, 21, 1)->model(), "yizi02_group_a");
    EXPECT_EQ(Find(rows, 22, 1)->model(), "yizi02_group_b");
    for (int32_t type : {20, 21, 22})
        EXPECT_EQ(Find(rows, type, 7)->model(), "yizi02_07") << "type " << type;
    EXPECT_EQ(Find(rows, 11, 1), nullptr) << "the frog clinic has no type 11";
}

TEST_F(CureFrogTest, OnePieceGivesTheQuotedSums) {
    const Rows rows = RowsInKeyOrder<Table>();
    std::vector<PieceSum> sums = {
        {1, 12, SubtractFail, "-1.1"},         {1, 12, SubtractDeviceError, "-1.1"},
        {4, 12, AddCureSpeed, "-0.59"},        {4, 12, SubtractFail, "-0.55"},
        {4, 12, AddDepartmentPay, "127"},      {5, 12, AddDepartmentPay, "127"},
        {6, 12, AddDepartmentPay, "391"},      {7, 12, AddDepartmentPay, "391"},
        {8, 12, AddCureSpeed, "-1.09"},        {13, 12, SubtractFail, "-0.6"},
        {13, 12, SubtractDeviceError, "-0.6"}, {13, 12, AddCureSpeed, "-0.6"},
        {20, 12, AddDepartmentPay, "200"},     {20, 12, AddHappy, "55"},
    };
    for (int32_t type : {10, 16, 23, 26}) {
        sums.push_back({type, 12, AddClean, "0.6"});
        sums.push_back({type, 12, AddDepartmentPay, "204"});
    }
    for (int32_t type : {9, 12, 17, 18, 19}) {
        sums.push_back({type, 12, AddDepartmentPay, "204"});
        sums.push_back({type, 12, AddHappy, "60"});
    }
    ExpectPieceSums(rows, sums, Quoted::Decimal);
}

}  // namespace
