// The recovery room's furniture rows: listed rows, the two price ladders, models and bonus sums.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/Income_FurnitureTestSupport.h"
#include "data/tables/Income_rehabConfig.h"

namespace {

using namespace income_test;
using Table = Config::Income_rehabConfig;
using P = PowerUpType;

// Cure amounts are negative and lower a time, while the other four kinds are positive. Machine is
// a kind of its own, used by types 19 and 20 in place of Pay, so their sums stay apart from the
// department's.
constexpr P Pay = P::AddDepartmentPay;
constexpr P Cure = P::AddCureSpeed;
constexpr P Clean = P::AddClean;
constexpr P Happy = P::AddHappy;
constexpr P Machine = P::AddMachinePay;

// Supplies rows to the tests for types 1 to 39 with twelve levels apiece. The listed ids follow
// (type - 1) * 12 + level: type 29 at level 1 is 28 * 12 + 1 = 337, which is how the bench test
// below arrives at its keys.
class IncomeRehabTest : public RowsFixture<Table> {};

// The order of the two bonus slots is part of the expectation. Type 28 has Pay first and Clean
// second, while type 35 has Clean first and Pay second, so swapping slots in the data fails here
// even though the sums would stay the same.
TEST_F(IncomeRehabTest, ListedRows) {
    // clang-format off
    const std::vector<Expected> expected = {
        {"1", 1, 1, "c_lvup_27", "kfzx_04a_a", "h_furniture_26", "h_furniture_desc_26", "h_furniture_skill_12", {}, {}, 0},
        {"12", 1, 12, "c_lvup_27", "kfzx_04a_a", "h_furniture_26", "h_furniture_desc_26", "h_furniture_skill_12", {Pay, 44}, {Cure, -0.01f}, 1857114},
        {"13", 2, 1, "c_lvup_27", "kfzx_04a_b", "h_furniture_26", "h_furniture_desc_26", "h_furniture_skill_12", {}, {}, 0},
        {"37", 4, 1, "c_lvup_27", "kfzx_04a_d", "h_furniture_26", "h_furniture_desc_26", "h_furniture_skill_12", {Pay, 5}, {}, 3500},
        {"38", 4, 2, "c_lvup_27", "kfzx_04a_d", "h_furniture_26", "h_furniture_desc_26", "h_furniture_skill_12", {Pay, 6}, {Cure, -0.3f}, 7000},
        {"109", 10, 1, "c_lvup_38", "kfzx_02b", "h_furniture_27", "h_furniture_desc_27", "h_furniture_skill_12", {Pay, 5}, {}, 3500},
        {"121", 11, 1, "c_lvup_39", "kfzx_03a", "h_furniture_28", "h_furniture_desc_28", "h_furniture_skill_12", {}, {}, 0},
        {"145", 13, 1, "c_lvup_68", "StaffRoom_wj03a", "h_furniture_40", "h_furniture_desc_40", "h_furniture_skill_06", {Pay, 5}, {Clean, 0.05f}, 3500},
        {"146", 13, 2, "c_lvup_68", "StaffRoom_wj03_02", "h_furniture_40", "h_furniture_desc_40", "h_furniture_skill_06", {Pay, 6}, {Clean, 0.05f}, 7000},
        {"169", 15, 1, "c_lvup_26", "kfzx_05a", "h_furniture_29", "h_furniture_desc_29", "h_furniture_skill_05", {}, {}, 0},
        {"170", 15, 2, "c_lvup_26", "kfzx_05a", "h_furniture_29", "h_furniture_desc_29", "h_furniture_skill_05", {Pay, 6}, {Happy, 5}, 7000},
        {"217", 19, 1, "c_lvup_20", "Machine_k", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {}, {}, 0},
        {"218", 19, 2, "c_lvup_20", "Machine_02", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {Machine, 4}, {}, 3000},
        {"228", 19, 12, "c_lvup_20", "Machine_12", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {Machine, 45}, {}, 795906},
        {"229", 20, 1, "c_lvup_20", "Machine_l", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {Machine, 3}, {}, 1500},
        {"240", 20, 12, "c_lvup_20", "Machine_12", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {Machine, 45}, {}, 795906},
        {"241", 21, 1, "c_lvup_14", "yinshuiji_a", "h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_05", {Pay, 5}, {Happy, 5}, 3500},
        {"289", 25, 1, "c_lvup_02", "chuanghu_b", "h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", {Pay, 5}, {Clean, 0.05f}, 3500},
        {"301", 26, 1, "c_lvup_04", "picture", "h_furniture_14", "h_furniture_desc_14", "h_furniture_skill_01", {Cure, -0.5f}, {}, 3500},
        {"302", 26, 2, "c_lvup_04", "picture_02", "h_furniture_14", "h_furniture_desc_14", "h_furniture_skill_01", {Cure, -0.3f}, {}, 7000},
        {"313", 27, 1, "c_lvup_07", "lajitong", "h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_06", {Pay, 5}, {Clean, 0.05f}, 3500},
        {"325", 28, 1, "c_lvup_08", "miehuoqi_group", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06", {Pay, 5}, {Clean, 0.05f}, 3500},
        {"326", 28, 2, "c_lvup_08", "miehuoqi", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06", {Pay, 6}, {Clean, 0.05f}, 7000},
        {"336", 28, 12, "c_lvup_08", "miehuoqi", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06", {Pay, 44}, {Clean, 0.05f}, 1857114},
        {"337", 29, 1, "c_lvup_09", "yizi02_a", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_05", {}, {}, 0},
        {"398", 34, 2, "c_lvup_09", "yizi02_02", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_05", {Pay, 6}, {Happy, 5}, 7000},
        {"409", 35, 1, "c_lvup_18", "tree05_a", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", {Clean, 0.05f}, {Pay, 5}, 3500},
        {"468", 39, 12, "c_lvup_18", "tree05_12", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", {Clean, 0.05f}, {Pay, 44}, 1857114},
    };
    // clang-format on
    ExpectRows<Table>(expected);
}

TEST_F(IncomeRehabTest, BenchesStartFreeThenAddPayAndHappiness) {
    const auto& table = Table::getInstace();
    // These keys are level 1 of types 29 to 34, twelve apart because a type fills twelve ids. Key
    // + 1 is therefore level 2 of the same type: 397 is type 34 at level 1 and 398 is its level 2.
    for (int32_t key : {337, 349, 361, 373, 385, 397}) {
        const auto free = table.getCell(key);
        const auto next = table.getCell(key + 1);
        EXPECT_EQ(free->money(), 0.0f) << key;
        // A row without a bonus stores -1 as its kind, so code that reads the kind must treat -1
        // as none and not as a PowerUpType value.
        EXPECT_EQ(free->type01(), -1) << key;
        EXPECT_EQ(next->money(), 7000.0f) << key + 1;
        EXPECT_EQ(next->type01(), static_cast<int32_t>(Pay)) << key + 1;
        EXPECT_EQ(next->mount01(), 6.0f) << key + 1;
        EXPECT_EQ(next->type02(), static_cast<int32_t>(Happy)) << key + 1;
        EXPECT_EQ(next->mount02(), 5.0f) << key + 1;
    }
}

TEST_F(IncomeRehabTest, MainAndVendingLaddersFollowTheOneRule) {
    const std::vector<float> main = DoublingLadder(3500);
    const std::vector<float> vending = DoublingLadder(1500);
    EXPECT_EQ(main.back(), 1857114.0f);
    EXPECT_EQ(vending.back(), 795906.0f);
    // Cross-multiplying keeps the 3/7 ratio free of division and rounding. At the top, 795906 * 7
    // and 1857114 * 3 are both 5571342, a whole number that a float still holds exactly, so
    // EXPECT_EQ can be used.
    for (std::size_t i = 0; i < main.size(); ++i)
        EXPECT_EQ(vending[i] * 7, main[i] * 3)
            << "vending prices are 3/7 of the main ones at level " << i + 1;
    for (int32_t type = 1; type <= 39; ++type) {
        // Types 19 and 20 pay the ladder from 1500, and the other 37 types pay the one from 3500.
        // A new vending type has to be added to this condition.
        const std::vector<float>& ladder = (type == 19 || type == 20) ? vending : main;
        std::vector<float> prices = PricesOf(rows, type);
        EXPECT_TRUE(prices[0] == 0 || prices[0] == ladder[0]) << "type " << type;
        // Once level 1 is known to be free or at the ladder's first price, it is set to that price
        // so that free and paid types can go through the same comparison.
        prices[0] = ladder[0];
        EXPECT_EQ(prices, ladder) << "type " << type;
    }
}

// Groups passed with true end in the same upper models, like types 19 and 20 with Machine_12.
// Groups passed with false have types that keep a model each, like kfzx_04a_a and kfzx_04a_b.
// Types 26, 27 and 28 stand alone and belong to no group.
TEST_F(IncomeRehabTest, LikeTypesShareTheirUpperLevels) {
    ExpectLikeTypes(rows, {1, 2, 3, 4, 5, 6, 7, 8}, false);
    ExpectLikeTypes(rows, {9, 10}, false);
    ExpectLikeTypes(rows, {11, 12}, false);
    ExpectLikeTypes(rows, {13, 14}, true);
    ExpectLikeTypes(rows, {15, 16, 17, 18}, false);
    ExpectLikeTypes(rows, {19, 20}, true);
    ExpectLikeTypes(rows, {21, 22, 23}, true);
    ExpectLikeTypes(rows, {24, 25}, true);
    ExpectLikeTypes(rows, {29, 30, 31, 32, 33, 34}, true);
    ExpectLikeTypes(rows, {35, 36, 37, 38, 39}, true);
    // These sixteen types look the same at all twelve levels, so level 1 serves as the reference
    // for the rest. Type 13 is left out because it goes from StaffRoom_wj03a to StaffRoom_wj03_02.
    for (int32_t type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18})
        for (int32_t level = 2; level <= 12; ++level)
            EXPECT_EQ(Find(rows, type, level)->model(), Find(rows, type, 1)->model()) << "type " << type;
}

// Sums run from level 1 to the named level. Types 1 and 4 differ by 5 Pay (234 against 239), which
// is the paid level 1 of type 4, yet have equal Cure, as neither has any at level 1. Type 15 gets
// Happy 5 on eleven levels, 55 in all, and type 13 gets Clean 0.05 on twelve, 0.6 in all.
TEST_F(IncomeRehabTest, PieceSums) {
    ExpectPieceSums(rows, {
                              {1, 12, Pay, 234},
                              {1, 12, Cure, -0.59f},
                              {4, 12, Pay, 239},
                              {4, 12, Cure, -0.59f},
                              {15, 12, Pay, 234},
                              {15, 12, Happy, 55},
                              {13, 12, Pay, 239},
                              {13, 12, Clean, 0.6f},
                              {26, 12, Cure, -1.09f},
                              {19, 12, Machine, 207},
                              {20, 12, Machine, 210},
                              {2, 1, Pay, 0},
                          });
}

TEST_F(IncomeRehabTest, WalkingMachinesStairsAndPathsAtTheTopHoldTheRecoveryTimeAtItsFloor) {
    Totals totals;
    // Adds the rows of types 1 to 12 at all their levels, because a piece at the top keeps the
    // bonuses of the levels below it. Each type brings -0.59, and 12 * -0.59 = -7.08.
    for (const auto& row : rows)
        if (row->type() <= 12) AddBonuses(totals, *row);
    EXPECT_NEAR(Of(totals, Cure), -7.08f, kSumTolerance);
    // From a time of 8 this leaves 0.92, just under 1. With only eleven of the types at the top it
    // would be 8 - 6.49 = 1.51, so the margin is smaller than one piece and lowering a Cure amount
    // can break it.
    EXPECT_LT(8.0f + Of(totals, Cure), 1.0f);
}

}  // namespace
