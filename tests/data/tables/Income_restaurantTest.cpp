// The restaurant's furniture rows: the missing type 14, listed rows, prices, models and bonus sums.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/Income_FurnitureTestSupport.h"
#include "data/tables/Income_restaurantConfig.h"

namespace {

using namespace income_test;
using Table = Config::Income_restaurantConfig;
using P = PowerUpType;

// Signs differ between the speed kinds: Cook and Waiter amounts are positive, whereas Eat amounts
// are negative. The room totals at the end rely on this when they turn the sums into times and
// speeds.
constexpr P Cook = P::AddCookSpeed;
constexpr P Waiter = P::AddWaiterMoveSpeed;
constexpr P Eat = P::AddEatSpeed;
constexpr P Pay = P::AddDiningPay;
constexpr P Clean = P::AddClean;

// Supplies rows for types 1 to 13 and 15 to 22, twelve levels each. Code that walks the type
// numbers must allow for the gap, since Find gives nullptr for type 14.
class IncomeRestaurantTest : public RowsFixture<Table> {};

// Ids do not skip along with the types: type 13 ends at 156 and type 15 starts at 157. From type
// 15 on, the id is (type - 2) * 12 + level, so type 22 at level 12 is 20 * 12 + 12 = 252.
TEST_F(IncomeRestaurantTest, ListedRows) {
    // clang-format off
    const std::vector<Expected> expected = {
        {"1", 1, 1, "c_lvup_70", "diningroom_02", "h_furniture_44", "h_furniture_desc_44", "h_furniture_skill_32", {}, {}, 0},
        {"2", 1, 2, "c_lvup_70", "diningroom_02_02", "h_furniture_44", "h_furniture_desc_44", "h_furniture_skill_32", {Cook, 5}, {}, 4000},
        {"13", 2, 1, "c_lvup_69", "diningroom_03", "h_furniture_45", "h_furniture_desc_45", "h_furniture_skill_36", {}, {}, 0},
        {"25", 3, 1, "c_lvup_72", "diningroom_04", "h_furniture_46", "h_furniture_desc_46", "", {}, {}, 0},
        {"26", 3, 2, "c_lvup_72", "diningroom_04_02", "h_furniture_46", "h_furniture_desc_46", "h_furniture_skill_36", {Cook, 3}, {Pay, 5}, 4000},
        {"37", 4, 1, "c_lvup_73", "diningroom_01a", "h_furniture_47", "h_furniture_desc_47", "h_furniture_skill_37", {}, {}, 0},
        {"38", 4, 2, "c_lvup_73", "diningroom_01_02", "h_furniture_47", "h_furniture_desc_47", "h_furniture_skill_37", {Eat, -0.3f}, {Pay, 5}, 4000},
        {"49", 5, 1, "c_lvup_73", "diningroom_01b", "h_furniture_47", "h_furniture_desc_47", "h_furniture_skill_37", {Eat, -0.3f}, {Pay, 4}, 2000},
        {"50", 5, 2, "c_lvup_73", "diningroom_01_02", "h_furniture_47", "h_furniture_desc_47", "h_furniture_skill_37", {Eat, -0.1f}, {Pay, 5}, 4000},
        {"85", 8, 1, "c_lvup_73", "diningroom_01e", "h_furniture_47", "h_furniture_desc_47", "h_furniture_skill_37", {}, {}, 0},
        {"86", 8, 2, "c_lvup_73", "diningroom_01_02", "h_furniture_47", "h_furniture_desc_47", "h_furniture_skill_37", {Eat, -0.3f}, {Pay, 5}, 4000},
        {"156", 13, 12, "c_lvup_73", "diningroom_01_12", "h_furniture_47", "h_furniture_desc_47", "h_furniture_skill_37", {Eat, -0.01f}, {Pay, 38}, 1061208},
        {"157", 15, 1, "c_lvup_08", "miehuoqi_group", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_39", {Pay, 4}, {Waiter, 5}, 2000},
        {"158", 15, 2, "c_lvup_08", "miehuoqi", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_39", {Pay, 5}, {Waiter, 5}, 4000},
        {"169", 16, 1, "c_lvup_14", "yinshuiji", "h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_37", {Eat, -0.3f}, {Pay, 4}, 2000},
        {"181", 17, 1, "c_lvup_02", "chuanghu_a", "h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", {Pay, 4}, {Clean, 0.05f}, 2000},
        {"205", 19, 1, "c_lvup_68", "StaffRoom_wj03", "h_furniture_40", "h_furniture_desc_40", "h_furniture_skill_06", {Pay, 4}, {Clean, 0.05f}, 2000},
        {"217", 20, 1, "c_lvup_09", "yizi02_a", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_37", {}, {}, 0},
        {"218", 20, 2, "c_lvup_09", "yizi02_02", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_37", {Eat, -0.1f}, {Pay, 5}, 4000},
        {"229", 21, 1, "c_lvup_18", "tree05_a", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_33", {Pay, 7}, {}, 2000},
        {"252", 22, 12, "c_lvup_18", "tree05_12", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_33", {Pay, 75}, {}, 1061208},
    };
    // clang-format on
    ExpectRows<Table>(expected);
}

TEST_F(IncomeRestaurantTest, HasNoTypeFourteen) {
    for (int32_t level = 1; level <= 12; ++level)
        EXPECT_EQ(Find(rows, 14, level), nullptr);
    // Taking only level 1 rows counts a type once, giving 22 numbers less the absent one, 21.
    std::vector<int32_t> types;
    for (const auto& row : rows)
        if (row->level() == 1) types.push_back(row->type());
    EXPECT_EQ(types.size(), 21u);
    // Shows that the id sequence closes over the gap; an id worked out as if type 14 existed would
    // land twelve rows too far.
    EXPECT_EQ(Table::getInstace().getCell("157")->type(), 15);
}

TEST_F(IncomeRestaurantTest, EveryTypePaysTheOneLadder) {
    const std::vector<float> ladder = DoublingLadder(2000);
    // Walks the rows themselves rather than the type numbers, so the gap at 14 needs no special
    // case. Level 1 has its own branch because it may be free; from level 2 on the price must be
    // the ladder's, for example 4000 at level 2.
    for (const auto& row : rows) {
        if (row->level() == 1) {
            EXPECT_TRUE(row->money() == 0 || row->money() == 2000) << "type " << row->type();
        } else {
            EXPECT_EQ(row->money(), ladder[row->level() - 1])
                << "type " << row->type() << " level " << row->level();
        }
    }
}

TEST_F(IncomeRestaurantTest, TableSetsShareTheirModelsFromLevelTwo) {
    // Ten types have level 1 models such as diningroom_01a and diningroom_01b but merge into one
    // series from level 2, diningroom_01_02 to diningroom_01_12.
    for (int32_t type = 4; type <= 13; ++type)
        for (int32_t level = 2; level <= 12; ++level)
            EXPECT_EQ(Find(rows, type, level)->model(), LevelModel("diningroom_01", level))
                << "type " << type;
    for (int32_t level = 2; level <= 12; ++level)
        EXPECT_EQ(Find(rows, 15, level)->model(), "miehuoqi");
    // Types 4 and 8 form a group apart from the other table sets although they share models. They
    // start free and get Eat -0.3 at level 2, where type 5 already had -0.3 at level 1 and gets
    // -0.1.
    ExpectLikeTypes(rows, {5, 6, 7, 9, 10, 11, 12, 13}, true);
    ExpectLikeTypes(rows, {4, 8}, true);
    ExpectLikeTypes(rows, {17, 18}, true);
    ExpectLikeTypes(rows, {21, 22}, true);
}

// Type 1 has Cook 5 on eleven paid levels, so 55, and type 15 has Waiter 5 on all twelve, so 60.
// Type 4 ends 4 Pay below type 5 (200 against 204) because its level 1 is free.
TEST_F(IncomeRestaurantTest, PieceSums) {
    ExpectPieceSums(
        rows, {
                  {1, 12, Cook, 55},     {2, 12, Cook, 33},    {2, 12, Pay, 200},    {3, 12, Cook, 33},
                  {3, 12, Pay, 200},     {4, 12, Eat, -0.59f}, {4, 12, Pay, 200},    {8, 12, Eat, -0.59f},
                  {5, 12, Eat, -0.6f},   {5, 12, Pay, 204},    {16, 12, Eat, -0.6f}, {20, 12, Eat, -0.3f},
                  {20, 12, Pay, 200},    {15, 12, Pay, 204},   {15, 12, Waiter, 60}, {17, 12, Pay, 204},
                  {19, 12, Clean, 0.6f}, {21, 12, Pay, 391},   {22, 12, Pay, 391},
              });
}

TEST_F(IncomeRestaurantTest, RoomTotalsWithEveryPieceAtTheTop) {
    // Sums the whole table, so a changed amount in any piece shows up here. Cook is 55 + 33 + 33 =
    // 121 from types 1 to 3, and Waiter comes from type 15 alone.
    const Totals totals = RoomTotals(rows);
    EXPECT_EQ(Of(totals, Cook), 121.0f);
    EXPECT_EQ(Of(totals, Waiter), 60.0f);
    // Two types at -0.59, nine at -0.6 and type 20 at -0.3 make -1.18 - 5.4 - 0.3 = -6.88.
    // Fractions like these are inexact in a float, hence the tolerance, while the whole-number
    // sums are compared exactly.
    EXPECT_NEAR(Of(totals, Eat), -6.88f, kSumTolerance);
    EXPECT_EQ(Of(totals, Pay), 4434.0f);
    EXPECT_NEAR(Of(totals, Clean), 1.8f, kSumTolerance);
    // Exactly five kinds may appear. A bonus of another kind, or an entry made for rows without a
    // bonus, would raise the count.
    EXPECT_EQ(totals.size(), 5u);
    // A dish then takes 4 - 121 / 100 seconds, and a waiter walks at 2 x 1.6.
    EXPECT_NEAR(4.0f + Of(totals, Cook) / -100.0f, 2.79f, kSumTolerance);
    // Waiter counts in percent of the base speed, so 60 becomes a factor of 1.6; Cook instead
    // takes hundredths of a second off a fixed time.
    EXPECT_NEAR(2.0f * (1.0f + Of(totals, Waiter) / 100.0f), 3.2f, kSumTolerance);
}

}  // namespace
