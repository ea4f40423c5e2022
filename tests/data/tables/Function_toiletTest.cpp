// The toilet's furniture rows: sample rows column by column, the five-level and twelve-level types, the
// bonus sums and what buying and upgrading cost.
#include <gtest/gtest.h>

#include <numeric>

#include "data/tables/Cure_FurnitureTestSupport.h"
#include "data/tables/Function_toiletConfig.h"

namespace {

using namespace clinic_test;
using enum PowerUpType;
using Table = Config::Function_toiletConfig;

// Compares the rows of Function_toiletConfig with figures written out here: single rows, the bonus
// one piece gathers on its way to a level, the bonus of the whole table, and prices. The tests
// reach the table through its shared instance, and TearDown drops that instance so that one test's
// table is not carried into the next.
class FunctionToiletTest : public ::testing::Test {
  protected:
    void TearDown() override { Table::DestroyInstanceForTests(); }
};

// Keys count on through types and levels. With five levels for types 1 to 26, key 116 is type 24
// at level 1 (23 * 5 + 1) and key 130 is type 26 at level 5. Types 27 to 30 have twelve, so key
// 178 is 130 + 4 * 12.
TEST_F(FunctionToiletTest, SampleRowsHoldEveryColumn) {
    const Bonus none;
    // clang-format off
    ExpectRows<Table>({
        {"1",   1,  1,  "c_lvup_21", "gejian_d",    "h_furniture_16", "h_furniture_desc_16", "h_furniture_skill_13", none, none, none, 0},
        {"6",   2,  1,  "c_lvup_21", "gejian_c",    "h_furniture_16", "h_furniture_desc_16", "h_furniture_skill_13", {AddClean, 0.3f}, none, none, 1500},
        {"116", 24, 1,  "c_lvup_36", "xushoutai_b", "h_furniture_19", "h_furniture_desc_19", "h_furniture_skill_14", none, none, none, 2000},
        {"130", 26, 5,  "c_lvup_36", "xushoutai_d", "h_furniture_19", "h_furniture_desc_19", "h_furniture_skill_14", {AddHappy, 15}, none, none, 24000},
        {"131", 27, 1,  "c_lvup_18", "tree05_a",    "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_04", {AddClean, 0.1f}, none, none, 150},
        {"178", 30, 12, "c_lvup_18", "tree05_12",   "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_04", {AddClean, 0.1f}, none, none, 198976},
    });
    // clang-format on
}

TEST_F(FunctionToiletTest, OnePieceAtItsTopLevelGivesTheQuotedSums) {
    ExpectPieceSums(RowsInKeyOrder<Table>(),
                    {
                        {1, 5, AddClean, "1.2"},
                        {2, 5, AddClean, "1.5"},
                        {17, 5, AddClean, "0.8"},
                        {18, 5, AddClean, "1.0"},
                        {27, 12, AddClean, "1.2"},
                        {21, 5, AddHappy, "37"},
                        {24, 5, AddHappy, "37"},
                    },
                    Quoted::Decimal);
}

TEST_F(FunctionToiletTest, AllRowsSumToTheQuotedTotals) {
    ExpectRoomSums(RoomTotals(RowsInKeyOrder<Table>()), {{AddClean, "31.40002"}, {AddHappy, "222"}},
                   Quoted::Float);
}

TEST_F(FunctionToiletTest, BuyingEverythingAndUpgradingOnePieceCostTheQuotedGold) {
    const Rows rows = RowsInKeyOrder<Table>();
    float buyAll = 0;
    for (int32_t type = 1; type <= 30; ++type)
        buyAll += Find(rows, type, 1)->money();
    EXPECT_EQ(buyAll, 27100.0f);

    // Level 1 is the purchase counted above, so upgrading starts at level 2. The sum fits a price
    // that doubles from 1500: 3000 + 6000 + 12000 + 24000 = 45000.
    float upgrades = 0;
    for (int32_t level = 2; level <= 5; ++level)
        upgrades += Find(rows, 2, level)->money();
    EXPECT_EQ(upgrades, 45000.0f);
}

}  // namespace
