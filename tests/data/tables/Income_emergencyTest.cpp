// The emergency room's furniture rows: listed rows, prices, models and the bonus sums they add up to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/Income_FurnitureTestSupport.h"
#include "data/tables/Income_emergencyConfig.h"

namespace {

using namespace income_test;
using Table = Config::Income_emergencyConfig;
using P = PowerUpType;

// Checks the emergency table from single rows up to room totals: listed rows fix exact cells, the
// price and likeness tests stretch them over whole groups of types, and the sums confirm the
// amounts together. RowsFixture loads the rows in key order before each test body and drops the
// table afterwards. Pay amounts are positive whole numbers, while the Role and Cure amounts listed
// here are negative fractions, so the sums of those two are compared within a tolerance.
constexpr P Pay = P::AddCasualtyPay;
constexpr P Role = P::AddCasualtyRoleSpeed;
constexpr P Cure = P::AddCasualtyCureSpeed;

class IncomeEmergencyTest : public RowsFixture<Table> {};

// With twelve levels to a type, the key is (type - 1) * 12 + level: key 216 is 17 * 12 + 12, type
// 18 at level 12. An empty `{}` bonus stands for an unused pair, and ExpectRow also requires the
// third pair to be unused in each row.
TEST_F(IncomeEmergencyTest, ListedRows) {
    // clang-format off
    const std::vector<Expected> expected = {
        {"1", 1, 1, "c_lvup_60", "bingchuang_a", "h_furniture_48", "h_furniture_desc_48", "h_furniture_skill_40", {}, {}, 0},
        {"2", 1, 2, "c_lvup_60", "bingchuang_02", "h_furniture_48", "h_furniture_desc_48", "h_furniture_skill_40", {Pay, 7}, {}, 4000},
        {"12", 1, 12, "c_lvup_60", "bingchuang_12", "h_furniture_48", "h_furniture_desc_48", "h_furniture_skill_40", {Pay, 64}, {}, 1061208},
        {"13", 2, 1, "c_lvup_60", "bingchuang_b", "h_furniture_48", "h_furniture_desc_48", "h_furniture_skill_40", {Pay, 5}, {}, 2000},
        {"37", 4, 1, "c_lvup_60", "bingchuang_d", "h_furniture_48", "h_furniture_desc_48", "h_furniture_skill_40", {}, {}, 0},
        {"41", 4, 5, "c_lvup_60", "bingchuang_05", "h_furniture_48", "h_furniture_desc_48", "h_furniture_skill_40", {Pay, 15}, {}, 32000},
        {"73", 7, 1, "c_lvup_54", "Emergency_yiqi_a", "h_furniture_49", "h_furniture_desc_49", "h_furniture_skill_41", {}, {}, 0},
        {"74", 7, 2, "c_lvup_54", "Emergency_yiqi_a", "h_furniture_49", "h_furniture_desc_49", "h_furniture_skill_41", {Cure, -0.3f}, {Pay, 4}, 4000},
        {"85", 8, 1, "c_lvup_54", "Emergency_yiqi_b", "h_furniture_49", "h_furniture_desc_49", "h_furniture_skill_41", {Cure, -0.3f}, {Pay, 3}, 2000},
        {"86", 8, 2, "c_lvup_54", "Emergency_yiqi_b", "h_furniture_49", "h_furniture_desc_49", "h_furniture_skill_41", {Cure, -0.1f}, {Pay, 4}, 4000},
        {"96", 8, 12, "c_lvup_54", "Emergency_yiqi_b", "h_furniture_49", "h_furniture_desc_49", "h_furniture_skill_41", {Cure, -0.01f}, {Pay, 33}, 1061208},
        {"109", 10, 1, "c_lvup_54", "Emergency_yiqi_d", "h_furniture_49", "h_furniture_desc_49", "h_furniture_skill_41", {}, {}, 0},
        {"145", 13, 1, "c_lvup_37", "pingfeng_group_a", "h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_42", {Role, -0.3f}, {Pay, 3}, 2000},
        {"216", 18, 12, "c_lvup_37", "pingfeng_group_f", "h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_42", {Role, -0.01f}, {Pay, 33}, 1061208},
        {"217", 19, 1, "c_lvup_09", "yizi02_group_a", "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_40", {}, {}, 0},
        {"229", 20, 1, "c_lvup_09", "yizi02_group_b", "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_40", {}, {}, 0},
        {"241", 21, 1, "c_lvup_09", "yizi02_group_c", "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_40", {}, {}, 0},
        {"253", 22, 1, "c_lvup_09", "yizi02_group_d", "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_40", {}, {}, 0},
        {"257", 22, 5, "c_lvup_09", "yizi02_05", "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_40", {Pay, 15}, {}, 32000},
        {"265", 23, 1, "c_lvup_28", "shugui", "h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_43", {}, {}, 0},
        {"266", 23, 2, "c_lvup_28", "shugui_02", "h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_43", {Role, -0.3f}, {Cure, -0.3f}, 4000},
        {"276", 23, 12, "c_lvup_28", "shugui_12", "h_furniture_30", "h_furniture_desc_30", "h_furniture_skill_43", {Role, -0.01f}, {Cure, -0.01f}, 1061208},
        {"277", 24, 1, "c_lvup_02", "chuanghu_a", "h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_40", {Pay, 5}, {}, 2000},
        {"289", 25, 1, "c_lvup_08", "miehuoqi_group", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", {Pay, 3}, {P::AddHappy, 5}, 2000},
        {"290", 25, 2, "c_lvup_08", "miehuoqi", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_05", {Pay, 4}, {P::AddHappy, 5}, 4000},
        {"301", 26, 1, "c_lvup_07", "lajitong", "h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_05", {Pay, 3}, {P::AddHappy, 5}, 2000},
        {"313", 27, 1, "c_lvup_18", "tree05_a", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_05", {Pay, 3}, {P::AddHappy, 5}, 2000},
        {"348", 29, 12, "c_lvup_18", "tree05_12", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_05", {Pay, 33}, {P::AddHappy, 5}, 1061208},
    };
    // clang-format on
    ExpectRows<Table>(expected);
}

TEST_F(IncomeEmergencyTest, EveryTypePaysTheOneLadder) {
    const std::vector<float> ladder = DoublingLadder(2000);
    // Fixes the end of the ladder by a plain number, so a change to the shared factors shows here
    // too. From 2000 it goes through 32000 at level 5, 157216 at level 8 and 530604 at level 11 to
    // 1061208.
    EXPECT_EQ(ladder.back(), 1061208.0f);
    for (int32_t type = 1; type <= 29; ++type) {
        std::vector<float> prices = PricesOf(rows, type);
        // Has to come before the next line, which overwrites the real level 1 price.
        EXPECT_TRUE(prices[0] == 0 || prices[0] == 2000) << "type " << type;
        // Free types start at 0 but pay the same from level 2 on; putting 2000 in lets them be
        // compared with the one ladder. The vector comparison also requires exactly twelve prices.
        prices[0] = 2000;
        EXPECT_EQ(prices, ladder) << "type " << type;
    }
}

TEST_F(IncomeEmergencyTest, ModelsByLevel) {
    // Beds, chairs and plants share numbered models from level 2; monitors and partitions keep theirs.
    for (int32_t level = 2; level <= 12; ++level) {
        // Starts at level 2 because each bed has its own lettered model at level 1, such as
        // bingchuang_a. LevelModel pads to two digits: level 2 gives bingchuang_02.
        for (int32_t bed = 1; bed <= 6; ++bed)
            EXPECT_EQ(Find(rows, bed, level)->model(), LevelModel("bingchuang", level));
        for (int32_t chair = 19; chair <= 22; ++chair)
            EXPECT_EQ(Find(rows, chair, level)->model(), LevelModel("yizi02", level));
        // This type has miehuoqi_group at level 1 and one unnumbered model for the remaining
        // levels.
        EXPECT_EQ(Find(rows, 25, level)->model(), "miehuoqi");
        for (int32_t type = 7; type <= 18; ++type)
            EXPECT_EQ(Find(rows, type, level)->model(), Find(rows, type, 1)->model()) << "type " << type;
    }
}

// Compares levels 2 and up with the first type in each list, which leaves level 1 free to differ
// in price, bonus and model. `true` also demands equal models; `false` is for groups whose types
// keep their own.
TEST_F(IncomeEmergencyTest, LikeTypesDifferOnlyInTheirLevelOne) {
    ExpectLikeTypes(rows, {1, 2, 3, 4, 5, 6}, true);
    ExpectLikeTypes(rows, {8, 9, 11, 12}, false);
    // Kept apart from types 8, 9, 11 and 12 because the Cure steps differ: type 7 has no bonus at
    // level 1 and gets -0.3 at level 2 (key 74), while type 8 gets -0.3 at level 1 and only -0.1
    // at level 2 (key 86).
    ExpectLikeTypes(rows, {7, 10}, false);
    ExpectLikeTypes(rows, {13, 14, 15, 16, 17, 18}, false);
    ExpectLikeTypes(rows, {19, 20, 21, 22}, true);
    ExpectLikeTypes(rows, {27, 28, 29}, true);
}

// A sum covers level 1 up to the given level. Type 1 at level 3 has 0 + 7 + 9 = 16, and type 2 has
// 21 because its paid level 1 adds 5. That same 5 separates 321 from 316 at level 12. AddHappy is
// 5 at each of twelve levels, so 60. The tolerance of 0.0001 still tells -0.6 from -0.59.
TEST_F(IncomeEmergencyTest, PieceSums) {
    ExpectPieceSums(rows, {
                              {1, 3, Pay, 16},       {2, 3, Pay, 21},           {1, 1, Pay, 0},
                              {2, 12, Pay, 321},     {1, 12, Pay, 316},         {19, 12, Pay, 316},
                              {24, 12, Pay, 321},    {8, 12, Pay, 169},         {8, 12, Cure, -0.6f},
                              {7, 12, Pay, 166},     {7, 12, Cure, -0.59f},     {13, 12, Pay, 169},
                              {13, 12, Role, -0.6f}, {23, 12, Role, -0.59f},    {23, 12, Cure, -0.59f},
                              {25, 12, Pay, 169},    {25, 12, P::AddHappy, 60}, {26, 12, P::AddHappy, 60},
                              {29, 12, Pay, 169},    {29, 12, P::AddHappy, 60},
                          });
}

TEST_F(IncomeEmergencyTest, RoomTotalsWithEveryPieceAtTheTop) {
    const Totals totals = RoomTotals(rows);
    // Whole amounts of this size add up exactly in float, so no tolerance is needed. The chairs,
    // for example, bring 4 * 316 = 1264 of it.
    EXPECT_EQ(Of(totals, Pay), 6368.0f);
    // Six partitions at -0.6 and type 23 at -0.59 make -4.19.
    EXPECT_NEAR(Of(totals, Role), -4.19f, kSumTolerance);
    EXPECT_NEAR(Of(totals, Cure), -4.17f, kSumTolerance);
    // Types 25 to 29 bring 60 each.
    EXPECT_EQ(Of(totals, P::AddHappy), 300.0f);
    // AddBonuses skips unused pairs, so the map holds an entry only for a kind some row really
    // gives; a fifth kind would fail here even though no line above asks for it.
    EXPECT_EQ(totals.size(), 4u);
}

}  // namespace
