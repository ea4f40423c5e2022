// The ward's furniture rows: listed rows, the twelve- and five-level ladders, beds, models and bonus sums.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/Income_FurnitureTestSupport.h"
#include "data/tables/Income_wardConfig.h"

namespace {

using namespace income_test;
using Table = Config::Income_wardConfig;
using P = PowerUpType;

// Pay, Happy and Clean amounts are positive and Cure amounts are negative, so a stronger Cure
// bonus gives a lower sum.
constexpr P Pay = P::AddDepartmentPay;
constexpr P Happy = P::AddHappy;
constexpr P Clean = P::AddClean;
constexpr P Cure = P::AddCureSpeed;

// Supplies rows for 31 types of two lengths: types 1 to 27 have twelve levels and types 28 to 31
// have five. Loops over levels must respect this, because Find gives nullptr past a type's last
// level.
class IncomeWardTest : public RowsFixture<Table> {};

// Ids are dense but change stride after type 27, which ends at 27 * 12 = 324. From there the id is
// 324 + (type - 28) * 5 + level, so type 31 at level 5 is 324 + 15 + 5 = 344. Both ends of the
// short types are listed to hold that stride in place.
TEST_F(IncomeWardTest, ListedRows) {
    // clang-format off
    const std::vector<Expected> expected = {
        {"1", 1, 1, "c_lvup_29", "bingchuang_a", "h_furniture_24", "h_furniture_desc_24", "h_furniture_skill_02", {}, {}, 0},
        {"12", 1, 12, "c_lvup_29", "bingchuang_12", "h_furniture_24", "h_furniture_desc_24", "h_furniture_skill_02", {Pay, 75}, {}, 1326510},
        {"13", 2, 1, "c_lvup_29", "bingchuang_b", "h_furniture_24", "h_furniture_desc_24", "h_furniture_skill_02", {}, {}, 0},
        {"25", 3, 1, "c_lvup_29", "bingchuang_c", "h_furniture_24", "h_furniture_desc_24", "h_furniture_skill_02", {Pay, 7}, {}, 2500},
        {"26", 3, 2, "c_lvup_29", "bingchuang_02", "h_furniture_24", "h_furniture_desc_24", "h_furniture_skill_02", {Pay, 9}, {}, 5000},
        {"53", 5, 5, "c_lvup_29", "bingchuang_05", "h_furniture_24", "h_furniture_desc_24", "h_furniture_skill_02", {Pay, 19}, {}, 40000},
        {"132", 11, 12, "c_lvup_29", "bingchuang_12", "h_furniture_24", "h_furniture_desc_24", "h_furniture_skill_02", {Pay, 75}, {}, 1326510},
        {"133", 12, 1, "c_lvup_15", "guizi01_a", "h_furniture_02", "h_furniture_desc_02", "h_furniture_skill_05", {Pay, 4}, {Happy, 5}, 2500},
        {"229", 20, 1, "c_lvup_02", "chuanghu_b", "h_furniture_07", "h_furniture_desc_07", "h_furniture_skill_06", {Pay, 4}, {Clean, 0.05f}, 2500},
        {"241", 21, 1, "c_lvup_04", "picture", "h_furniture_14", "h_furniture_desc_14", "h_furniture_skill_01", {Cure, -0.5f}, {}, 2500},
        {"242", 21, 2, "c_lvup_04", "picture_02", "h_furniture_14", "h_furniture_desc_14", "h_furniture_skill_01", {Cure, -0.3f}, {}, 5000},
        {"253", 22, 1, "c_lvup_18", "tree05", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_06", {Clean, 0.05f}, {Pay, 4}, 2500},
        {"265", 23, 1, "c_lvup_07", "lajitong_a", "h_furniture_03", "h_furniture_desc_03", "h_furniture_skill_06", {Pay, 4}, {Clean, 0.05f}, 2500},
        {"289", 25, 1, "c_lvup_08", "miehuoqi", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06", {Pay, 4}, {Clean, 0.05f}, 2500},
        {"300", 25, 12, "c_lvup_08", "miehuoqi", "h_furniture_05", "h_furniture_desc_05", "h_furniture_skill_06", {Pay, 38}, {Clean, 0.05f}, 1326510},
        {"301", 26, 1, "c_lvup_58", "s01_TVa", "h_furniture_41", "h_furniture_desc_41", "h_furniture_skill_01", {}, {}, 0},
        {"302", 26, 2, "c_lvup_58", "s01_TV_02", "h_furniture_41", "h_furniture_desc_41", "h_furniture_skill_01", {Cure, -0.5f}, {}, 5000},
        {"313", 27, 1, "c_lvup_58", "s01_TVb", "h_furniture_41", "h_furniture_desc_41", "h_furniture_skill_01", {}, {}, 0},
        {"324", 27, 12, "c_lvup_58", "s01_TV_12", "h_furniture_41", "h_furniture_desc_41", "h_furniture_skill_01", {Cure, -0.01f}, {}, 1326510},
        {"325", 28, 1, "c_lvup_37", "keshi03_04a", "h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_20", {}, {}, 0},
        {"326", 28, 2, "c_lvup_37", "keshi03_04a", "h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_20", {Happy, 10}, {Cure, -0.3f}, 5000},
        {"329", 28, 5, "c_lvup_37", "keshi03_04a", "h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_20", {Happy, 10}, {Cure, -0.04f}, 80000},
        {"330", 29, 1, "c_lvup_37", "keshi03_04b", "h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_20", {}, {}, 0},
        {"335", 30, 1, "c_lvup_37", "keshi03_04d", "h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_20", {}, {}, 0},
        {"340", 31, 1, "c_lvup_37", "keshi03_04e", "h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_20", {}, {}, 0},
        {"344", 31, 5, "c_lvup_37", "keshi03_04e", "h_furniture_25", "h_furniture_desc_25", "h_furniture_skill_20", {Happy, 10}, {Cure, -0.04f}, 80000},
    };
    // clang-format on
    ExpectRows<Table>(expected);
    EXPECT_EQ(Find(rows, 28, 6), nullptr) << "a partition tops out at level 5";
}

TEST_F(IncomeWardTest, TwelveLevelTypesPayTheLadderAndPartitionsTheirOwn) {
    const std::vector<float> ladder = DoublingLadder(2500);
    EXPECT_EQ(ladder.back(), 1326510.0f);
    for (int32_t type = 1; type <= 27; ++type) {
        // The vector compared below must have exactly twelve prices, so this also checks the
        // number of levels. Its first price is tested for 0 or 2500 and then replaced, which lets
        // free beds like type 1 and paid ones like type 3 share one ladder.
        std::vector<float> prices = PricesOf(rows, type);
        EXPECT_TRUE(prices[0] == 0 || prices[0] == 2500) << "type " << type;
        prices[0] = 2500;
        EXPECT_EQ(prices, ladder) << "type " << type;
    }
    // The partitions are not a shortened ladder: level 5 costs 80000 here and 40000 for a bed.
    // Level 1 is free for all four, so it needs no replacing. The parentheses around the vector
    // keep the commas in its braces from splitting the macro's arguments.
    for (int32_t type = 28; type <= 31; ++type)
        EXPECT_EQ(PricesOf(rows, type), (std::vector<float>{0, 5000, 20000, 50000, 80000}))
            << "type " << type;
}

TEST_F(IncomeWardTest, OnlyTheElevenBedsAreBeds) {
    // The waiting line re-tells its places when a piece whose level-1 model names a bed is bought.
    for (int32_t type = 1; type <= 31; ++type) {
        // Looks for the text anywhere in the level 1 model, and the comparison with type <= 11
        // works both ways: a bed that loses the name fails, and so does another piece that gains
        // it. Renaming these models therefore also changes which pieces count as beds.
        const bool bed = Find(rows, type, 1)->model().find("bingchuang") != std::string::npos;
        EXPECT_EQ(bed, type <= 11) << "type " << type;
    }
}

TEST_F(IncomeWardTest, ModelsByLevel) {
    for (int32_t type = 1; type <= 31; ++type) {
        // Type 25 and the partitions keep their level 1 model throughout; the remaining types must
        // change model at each step.
        const bool kept = type == 25 || type >= 28;
        // TopLevel ends the loop at 5 for the partitions and 12 for the rest. Starting at 2 leaves
        // room for the comparison with level - 1.
        for (int32_t level = 2; level <= TopLevel(rows, type); ++level) {
            const std::string& model = Find(rows, type, level)->model();
            if (kept) {
                EXPECT_EQ(model, Find(rows, type, 1)->model()) << "type " << type;
            } else {
                // Compares neighbouring levels only, for example bingchuang_a with bingchuang_02,
                // then bingchuang_02 with the model of level 3.
                EXPECT_NE(model, Find(rows, type, level - 1)->model())
                    << "type " << type << " level " << level;
            }
        }
    }
    // Level 1 names differ from bed to bed, as with bingchuang_a and bingchuang_b, but by level 5
    // all eleven use the same one.
    for (int32_t bed = 1; bed <= 11; ++bed)
        EXPECT_EQ(Find(rows, bed, 5)->model(), "bingchuang_05");
    EXPECT_EQ(Find(rows, 26, 7)->model(), LevelModel("s01_TV", 7));
}

TEST_F(IncomeWardTest, LikeTypesShareTheirUpperLevels) {
    // True goes with types that end in shared models, like beds 1 and 11 with bingchuang_12. The
    // partitions get false, since keshi03_04a and keshi03_04e stay apart up to level 5. Types 21,
    // 22 and 25 have no like type and appear in no group.
    ExpectLikeTypes(rows, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true);
    ExpectLikeTypes(rows, {12, 13, 14, 15, 16, 17, 18}, true);
    ExpectLikeTypes(rows, {19, 20}, true);
    ExpectLikeTypes(rows, {23, 24}, true);
    ExpectLikeTypes(rows, {26, 27}, true);
    ExpectLikeTypes(rows, {28, 29, 30, 31}, false);
}

// Sums start at level 1, so bed 3 ends at 391 and bed 1 at 384, the 7 Pay of a paid first level
// apart. Type 22 has Clean in the first slot and Pay in the second but reaches the same 204 and
// 0.6 as type 19, which shows that sums go by kind and not by slot. Type 28 is asked for at level
// 5, its last: Happy 10 on four levels makes 40.
TEST_F(IncomeWardTest, PieceSums) {
    ExpectPieceSums(rows, {
                              {3, 12, Pay, 391},
                              {1, 12, Pay, 384},
                              {12, 12, Pay, 204},
                              {12, 12, Happy, 60},
                              {19, 12, Pay, 204},
                              {19, 12, Clean, 0.6f},
                              {22, 12, Pay, 204},
                              {22, 12, Clean, 0.6f},
                              {23, 12, Pay, 204},
                              {25, 12, Clean, 0.6f},
                              {21, 12, Cure, -1.09f},
                              {26, 12, Cure, -1.08f},
                              {28, 5, Happy, 40},
                              {28, 5, Cure, -0.49f},
                              {3, 1, Pay, 7},
                              {1, 1, Pay, 0},
                          });
}

}  // namespace
