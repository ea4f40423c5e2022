// The security room's furniture rows: sample rows column by column, the six unnamed types, the bonus sums
// and what buying costs.
#include <gtest/gtest.h>

#include "data/tables/Cure_FurnitureTestSupport.h"
#include "data/tables/Function_securityConfig.h"

namespace {

using namespace clinic_test;
using enum PowerUpType;
using Table = Config::Function_securityConfig;

// Compares the security room's 240 rows with full sample rows and with sums quoted as text. Each
// test gets at the table through a template helper, either ExpectRows or RowsInKeyOrder, and the
// fixture discards the singleton afterwards. Types 1 to 6 are a group apart, with no texts and no
// bonuses, so the sums come from types 7 to 20 alone.
class FunctionSecurityTest : public ::testing::Test {
  protected:
    // Runs after a failed test too, so no table instance is carried over into the next one. The
    // test's local rows are already gone by then.
    void TearDown() override { Table::DestroyInstanceForTests(); }
};

// Key 74 is the sample that fills all three bonus slots; the others leave at least one as none.
// Keys 73 and 74 also show a level 1 that costs 0 and gives nothing before the paying levels.
TEST_F(FunctionSecurityTest, SampleRowsHoldEveryColumn) {
    const Bonus none;
    // clang-format off
    ExpectRows<Table>({
        {"1",   1,  1,  "",          "jiankongqi_a",   "",               "",                    "",                     none, none, none, 0},
        {"72",  6,  12, "",          "caokongtai_c",   "",               "",                    "",                     none, none, none, 768000},
        {"73",  7,  1,  "c_lvup_13", "yizi_a",         "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_08", none, none, none, 0},
        {"74",  7,  2,  "c_lvup_13", "yizi_02",        "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_08", {AddCureSpeed, -0.05f}, {SubtractFail, -0.05f}, {AddDepartmentPay, 3}, 300},
        {"145", 13, 1,  "c_lvup_08", "miehuoqi_group", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", {AddDepartmentPay, 5}, {AddHappy, 5}, none, 150},
        {"156", 13, 12, "c_lvup_08", "miehuoqi_group", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", {AddDepartmentPay, 60}, {AddHappy, 5}, none, 768000},
        {"181", 16, 1,  "c_lvup_14", "yinshuiji",      "h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_03", {AddHappy, 1}, none, none, 1000},
        {"192", 16, 12, "c_lvup_14", "yinshuiji_12",   "h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_03", {AddHappy, 1}, none, none, 1536000},
        {"204", 17, 12, "c_lvup_09", "yizi02_12",      "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_25", {AddHappy, 1}, {AddAllDepartmentPay, 24}, none, 6144000},
        {"240", 20, 12, "c_lvup_18", "tree05_12",      "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_04", {AddClean, 0.1f}, none, none, 768000},
    });
    // clang-format on
}

TEST_F(FunctionSecurityTest, UnnamedTypesGiveNothingAndKeepTheirModel) {
    const Rows rows = RowsInKeyOrder<Table>();
    for (int32_t type = 1; type <= 6; ++type) {
        // Summing up to level 12 covers all the type's rows at once. A price does not imply a
        // bonus: key 72, type 6 at level 12, costs 768000 and still gives nothing.
        EXPECT_TRUE(PieceTotals(rows, type, 12).empty()) << "type " << type;
        for (int32_t level = 1; level <= 12; ++level) {
            const FurnitureDataCell* row = Find(rows, type, level);
            EXPECT_EQ(row->name(), "") << "type " << type;
            EXPECT_EQ(row->model(), Find(rows, type, 1)->model()) << "type " << type << " level " << level;
        }
    }
}

TEST_F(FunctionSecurityTest, OnePieceAtTheTopLevelGivesTheQuotedSums) {
    // The quoted fractions include float rounding: twelve steps of 0.1 come to 1.2000002, not 1.2.
    // Whole sums are easier to trace: type 13 rises from 5 at level 1 to 60 at level 12, and steps
    // of 5 add up to 5 * 78 = 390.
    ExpectPieceSums(RowsInKeyOrder<Table>(),
                    {
                        {7, 12, AddCureSpeed, "-0.5500001"},
                        {7, 12, SubtractFail, "-0.5500001"},
                        {7, 12, AddDepartmentPay, "198"},
                        {13, 12, AddDepartmentPay, "390"},
                        {13, 12, AddHappy, "60"},
                        {14, 12, AddDepartmentPay, "390"},
                        {14, 12, AddClean, "0.6000001"},
                        {16, 12, AddHappy, "12"},
                        {17, 12, AddHappy, "11"},
                        {17, 12, AddAllDepartmentPay, "154"},
                        {19, 12, AddClean, "1.2000002"},
                        {20, 12, AddClean, "1.2000002"},
                    },
                    Quoted::Float);
}

TEST_F(FunctionSecurityTest, AllRowsSumToTheQuotedTotals) {
    // These are sums over the single rows, not over the piece sums above: six pieces at -0.5500001
    // would make -3.3000006, not -3.299998. Float addition depends on the order, so the rows have
    // to stay in key order.
    ExpectRoomSums(RoomTotals(RowsInKeyOrder<Table>()),
                   {
                       {AddHappy, "94"},
                       {AddCureSpeed, "-3.299998"},
                       {AddDepartmentPay, "2358"},
                       {AddAllDepartmentPay, "308"},
                       {SubtractFail, "-3.299998"},
                       {AddClean, "3.599998"},
                   },
                   Quoted::Float);
}

TEST_F(FunctionSecurityTest, BuyingEveryTypeCostsTheQuotedGold) {
    const Rows rows = RowsInKeyOrder<Table>();
    float buyAll = 0;
    // Only level 1 counts as buying; upgrades are left out. Types 1 and 7 add 0, type 13 adds 150
    // and type 16 adds 1000.
    for (int32_t type = 1; type <= 20; ++type)
        buyAll += Find(rows, type, 1)->money();
    EXPECT_EQ(buyAll, 2200.0f);
}

}  // namespace
