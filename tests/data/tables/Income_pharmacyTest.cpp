// The pharmacy's furniture rows: listed rows, its own price ladder, models and bonus sums.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/Income_FurnitureTestSupport.h"
#include "data/tables/Income_pharmacyConfig.h"

namespace {

using namespace income_test;
using Table = Config::Income_pharmacyConfig;
using P = PowerUpType;

// Short names for the bonus kinds used in the expected rows and sums. Pay and Clean amounts are
// positive, while Speed amounts are negative, such as -0.3 for type 8 at level 2.
constexpr P Pay = P::AddPharmacyPay;
constexpr P Speed = P::AddPharmaSpeed;
constexpr P Clean = P::AddClean;

// Gives the tests the member rows, which they search by type and level through Find. Types 1 to 21
// have twelve levels apiece and the listed ids follow (type - 1) * 12 + level, so type 9 at level
// 6 has id 8 * 12 + 6 = 102.
class IncomePharmacyTest : public RowsFixture<Table> {};

// An entry holds id, type, level, five strings of which the second is the model, two bonus slots
// and the price. Empty braces mark a slot without a bonus. Both kinds of level 1 occur: free
// without a bonus, as for type 1, and paid at 1000, as for type 2.
TEST_F(IncomePharmacyTest, ListedRows) {
    // clang-format off
    const std::vector<Expected> expected = {
        {"1", 1, 1, "c_lvup_28", "Pharmacy_01a", "h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_51", {}, {}, 0},
        {"2", 1, 2, "c_lvup_28", "Pharmacy_02", "h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_51", {Pay, 4}, {}, 2000},
        {"13", 2, 1, "c_lvup_28", "Pharmacy_01b", "h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_51", {Pay, 3}, {}, 1000},
        {"14", 2, 2, "c_lvup_28", "Pharmacy_02", "h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_51", {Pay, 4}, {}, 2000},
        {"25", 3, 1, "c_lvup_28", "Pharmacy_01c", "h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_51", {}, {}, 0},
        {"49", 5, 1, "c_lvup_28", "Pharmacy_01e", "h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_51", {}, {}, 0},
        {"84", 7, 12, "c_lvup_28", "Pharmacy_12", "h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_51", {Pay, 45}, {}, 530604},
        {"85", 8, 1, "c_lvup_30", "diannao_a", "h_furniture_31", "h_furniture_desc_31", "h_furniture_skill_50", {}, {}, 0},
        {"86", 8, 2, "c_lvup_30", "diannao_a", "h_furniture_31", "h_furniture_desc_31", "h_furniture_skill_50", {Speed, -0.3f}, {Pay, 3}, 2000},
        {"90", 8, 6, "c_lvup_30", "diannao_a", "h_furniture_31", "h_furniture_desc_31", "h_furniture_skill_50", {Speed, -0.03f}, {Pay, 7}, 23120},
        {"97", 9, 1, "c_lvup_30", "diannao_b", "h_furniture_31", "h_furniture_desc_31", "h_furniture_skill_50", {Speed, -0.3f}, {Pay, 2}, 1000},
        {"98", 9, 2, "c_lvup_30", "diannao_b", "h_furniture_31", "h_furniture_desc_31", "h_furniture_skill_50", {Speed, -0.1f}, {Pay, 3}, 2000},
        {"102", 9, 6, "c_lvup_30", "diannao_b", "h_furniture_31", "h_furniture_desc_31", "h_furniture_skill_50", {Speed, -0.02f}, {Pay, 7}, 23120},
        {"133", 12, 1, "c_lvup_02", "chuanghu_a", "h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", {Pay, 2}, {Clean, 0.1f}, 1000},
        {"169", 15, 1, "c_lvup_04", "picture", "h_furniture_14", "h_furniture_desc_14", "h_furniture_skill_01", {Speed, -0.5f}, {}, 1000},
        {"170", 15, 2, "c_lvup_04", "picture_02", "h_furniture_14", "h_furniture_desc_14", "h_furniture_skill_01", {Speed, -0.3f}, {}, 2000},
        {"181", 16, 1, "c_lvup_07", "lajitong", "h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_06", {Pay, 2}, {Clean, 0.1f}, 1000},
        {"193", 17, 1, "c_lvup_08", "miehuoqi_group", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06", {Pay, 2}, {Clean, 0.1f}, 1000},
        {"194", 17, 2, "c_lvup_08", "miehuoqi", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06", {Pay, 3}, {Clean, 0.1f}, 2000},
        {"203", 17, 11, "c_lvup_08", "miehuoqi", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06", {Pay, 19}, {Clean, 0.1f}, 198976},
        {"205", 18, 1, "c_lvup_14", "yinshuiji", "h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_50", {Speed, -0.3f}, {Pay, 2}, 1000},
        {"217", 19, 1, "c_lvup_09", "yizi02_a", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_50", {}, {}, 0},
        {"218", 19, 2, "c_lvup_09", "yizi02_02", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_50", {Speed, -0.1f}, {Pay, 3}, 2000},
        {"241", 21, 1, "c_lvup_18", "tree05_b", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", {Pay, 2}, {Clean, 0.1f}, 1000},
        {"252", 21, 12, "c_lvup_18", "tree05_12", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", {Pay, 23}, {Clean, 0.1f}, 530604},
    };
    // clang-format on
    ExpectRows<Table>(expected);
    // One step past the last type and one past the last level must both find nothing, so adding a
    // type or a level means changing these bounds too.
    EXPECT_EQ(Find(rows, 22, 1), nullptr);
    EXPECT_EQ(Find(rows, 1, 13), nullptr);
}

TEST_F(IncomePharmacyTest, PricesCutTheLadderAtLevelsSixToEleven) {
    // The doubling ladder from 1000 at levels 1 to 5 and 12; 0.85 of it at 6 to 8 and 0.75 at 9 to 11,
    // cut down to whole gold.
    const std::vector<float> ladder = DoublingLadder(1000);
    std::vector<float> want = ladder;
    // Position level - 1 holds the price of a level. A ladder step of 27200 at level 6 gives 27200
    // * 0.85 = 23120; floor drops a fraction instead of rounding it, so a product of 66816.8
    // becomes 66816.
    for (int32_t level = 6; level <= 11; ++level)
        want[level - 1] = std::floor(ladder[level - 1] * (level <= 8 ? 0.85 : 0.75));
    // Written prices pin both ends of the 0.85 band and the end of the 0.75 band, so a change in
    // the ladder helper cannot move the wanted and computed values unnoticed.
    EXPECT_EQ(want[5], 23120.0f);
    EXPECT_EQ(want[7], 66816.0f);
    EXPECT_EQ(want[10], 198976.0f);
    for (int32_t type = 1; type <= 21; ++type) {
        std::vector<float> prices = PricesOf(rows, type);
        EXPECT_TRUE(prices[0] == 0 || prices[0] == 1000) << "type " << type;
        // Level 1 may be free, so it is checked by itself and then overwritten in the local
        // vector. Without this a free type would fail the comparison of the whole vector, which
        // also catches a missing or surplus level.
        prices[0] = 1000;
        EXPECT_EQ(prices, want) << "type " << type;
    }
}

TEST_F(IncomePharmacyTest, ModelsByLevel) {
    for (int32_t level = 1; level <= 12; ++level) {
        EXPECT_EQ(Find(rows, 9, level)->model(), "diannao_b");
        // Type 9 keeps its model from level 1 on. The others are compared from level 2, since
        // level 1 can have a name outside the pattern, such as miehuoqi_group for type 17.
        if (level >= 2) {
            EXPECT_EQ(Find(rows, 17, level)->model(), "miehuoqi");
            EXPECT_EQ(Find(rows, 4, level)->model(), LevelModel("Pharmacy", level));
            EXPECT_EQ(Find(rows, 13, level)->model(), LevelModel("chuanghu", level));
        }
    }
}

TEST_F(IncomePharmacyTest, LikeTypesShareTheirUpperLevels) {
    // The last argument is true for types that share their upper models, as 1 to 7 do with
    // Pharmacy_02, and false where a type such as 9 keeps its own. Type 8 is in no group because
    // its speed column differs; the loop below covers it.
    ExpectLikeTypes(rows, {1, 2, 3, 4, 5, 6, 7}, true);
    ExpectLikeTypes(rows, {9, 10, 11}, false);
    ExpectLikeTypes(rows, {12, 13, 14}, true);
    ExpectLikeTypes(rows, {20, 21}, true);
    // The free laptop runs its speed one level later; its pay and prices match the others'.
    for (int32_t level = 2; level <= 12; ++level) {
        EXPECT_EQ(Find(rows, 8, level)->mount02(), Find(rows, 9, level)->mount02());
        EXPECT_EQ(Find(rows, 8, level)->money(), Find(rows, 9, level)->money());
        // Type 8 has no speed at its free level 1, so its level 2 takes the -0.3 that type 9 has
        // at level 1, and its level 7 takes the -0.02 of level 6. From level 8 on the amount is
        // -0.01.
        const float want8 = level <= 7 ? Find(rows, 9, level - 1)->mount01() : -0.01f;
        EXPECT_EQ(Find(rows, 8, level)->mount01(), want8) << "level " << level;
    }
}

// An entry is type, level, bonus kind and the sum over the levels up to that one. Type 2 at level
// 3 has 3 + 4 + 5 = 12 Pay; type 1 starts free and so has 4 + 5 = 9.
TEST_F(IncomePharmacyTest, PieceSums) {
    ExpectPieceSums(rows, {
                              {2, 3, Pay, 12},
                              {1, 3, Pay, 9},
                              {12, 12, Pay, 113},
                              {12, 12, Clean, 1.2f},
                              {15, 1, Speed, -0.5f},
                              {8, 1, Speed, 0},
                          });
}

}  // namespace
