// The Poor clinic's furniture rows: sample rows column by column and the bonus sums of its furniture.
#include <gtest/gtest.h>

#include <set>

#include "data/tables/Cure_FurnitureTestSupport.h"
#include "data/tables/Cure_poorConfig.h"

namespace {

using namespace clinic_test;
using enum PowerUpType;
using Table = Config::Cure_poorConfig;

class CurePoorTest : public ::testing::Test {
  protected:
    void TearDown() override { Table::DestroyInstanceForTests(); }
};

TEST_F(CurePoorTest, SampleRowsHoldEveryColumn) {
    const Bonus none;
    // clang-format off
    ExpectRows<Table>({
        {"1",   1,  1,  "kq_lvup_main", "keshi01_03a",    "h_furniture_11", "h_keshi_desc_01b",    "h_furniture_skill_11", none, none, none, 0},
        {"13",  2,  1,  "kq_lvup_main", "keshi01_03b",    "h_furniture_11", "h_keshi_desc_01b",    "h_furniture_skill_11", none, none, none, 12000},
        {"25",  3,  1,  "kq_lvup_main", "keshi01_03c",    "h_furniture_11", "h_keshi_desc_01b",    "h_furniture_skill_11", none, none, none, 48000},
        {"37",  4,  1,  "c_lvup_19",    "bangongzhuo",    "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_08", none, none, none, 0},
        {"38",  4,  2,  "c_lvup_19",    "bangongzhuo_02", "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_08", {AddCureSpeed, -0.3f}, {SubtractFail, -0.05f}, {AddDepartmentPay, 3}, 6000},
        {"121", 11, 1,  "c_lvup_08",    "miehuoqi_group", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", {AddDepartmentPay, 4}, {AddHappy, 5}, none, 3000},
        {"122", 11, 2,  "c_lvup_08",    "miehuoqi",       "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", {AddDepartmentPay, 5}, {AddHappy, 5}, none, 6000},
        {"157", 14, 1,  "c_lvup_05",    "TV_group_a",     "h_furniture_06", "h_furniture_desc_06", "h_furniture_skill_07", {SubtractFail, -0.05f}, {SubtractDeviceError, -0.05f}, {AddCureSpeed, -0.3f}, 3000},
        {"241", 21, 1,  "c_lvup_09",    "yizi02_a",       "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_05", none, none, none, 0},
        {"242", 21, 2,  "c_lvup_09",    "yizi02_02",      "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_05", {AddDepartmentPay, 5}, {AddHappy, 5}, none, 6000},
        {"348", 29, 12, "c_lvup_18",    "tree05_12",      "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", {AddClean, 0.05f}, {AddDepartmentPay, 38}, none, 1591812},
    });
    // clang-format on
}

TEST_F(CurePoorTest, OnePieceGivesTheQuotedSums) {
    const Rows rows = RowsInKeyOrder<Table>();
    ExpectPieceSums(rows,
                    {
                        {1, 12, SubtractFail, "-1.1000001"},
                        {1, 12, SubtractDeviceError, "-1.1000001"},
                        {4, 12, AddCureSpeed, "-0.5899999"},
                        {4, 12, SubtractFail, "-0.5500001"},
                        {4, 12, AddDepartmentPay, "127"},
                        {5, 12, AddCureSpeed, "-0.5899999"},
                        {6, 12, AddDepartmentPay, "391"},
                        {7, 12, AddDepartmentPay, "391"},
                        {8, 12, AddCureSpeed, "-1.09"},
                        {8, 1, AddCureSpeed, "-0.5"},
                        {14, 12, SubtractFail, "-0.6000001"},
                        {14, 12, SubtractDeviceError, "-0.6000001"},
                        {14, 12, AddCureSpeed, "-0.5999999"},
                        {21, 12, AddDepartmentPay, "200"},
                        {21, 12, AddHappy, "55"},
                        {25, 12, AddClean, "0.6000001"},
                        {25, 12, AddDepartmentPay, "204"},
                    },
                    Quoted::Float);
}

TEST_F(CurePoorTest, WholeClinicAtTheTopLevelGivesTheQuotedSums) {
    const Totals totals = RoomTotals(RowsInKeyOrder<Table>());
    ExpectRoomSums(totals, {{AddDepartmentPay, "4692"}, {AddHappy, "520"}}, Quoted::Float);
    ExpectRoomSums(
        totals,
        {{AddCureSpeed, "-4.07"}, {SubtractFail, "-6.2"}, {SubtractDeviceError, "-5.1"}, {AddClean, "5.4"}},
        Quoted::Decimal);
}

TEST_F(CurePoorTest, LevelOneRowsRegisterSixBonusKinds) {
    std::set<int32_t> kinds;
    for (const auto& row : RowsInKeyOrder<Table>())
        if (row->level() == 1)
            for (int32_t kind : {row->type01(), row->type02(), row->type03()})
                if (kind > 0) kinds.insert(kind);
    EXPECT_EQ(kinds, (std::set<int32_t>{1, 2, 3, 5, 6, 7}));
}

}  // namespace
