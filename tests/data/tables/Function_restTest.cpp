// The lounge's furniture rows: keys, texts, models (the sofa's six looks), free pieces, prices and the
// bonus sums that the staff breaks read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/GlobalConfig.h"
#include "data/tables/Function_restConfig.h"
#include "data/tables/Income_FurnitureTestSupport.h"

namespace {

using namespace income_test;
using Table = Config::Function_restConfig;
using P = PowerUpType;

// Checks the lounge's 252 rows, 21 types with 12 levels each, and then carries the summed bonuses
// into the rest time they lead to. Key lookups go to the table singleton, while the per-type tests
// walk the fixture's rows through Find and the totals helpers. The list kTypeLines drives three
// tests: constant columns, prices, and what the unpaid pieces give at level 1. An edit to one of
// its lines can therefore fail in any of them. The last sums also depend on Rest_CD in the global
// configuration, so a change there breaks a test here without any row having moved.
constexpr P RestSpeed = P::AddRestSpeed;
constexpr P Physical = P::AddStaffPhysical;
constexpr P Comment = P::StaffRestAddComment;

// Multiplied by kLevels this gives 252, which the count checks and the clearing test repeat as a
// literal.
constexpr int32_t kTypes = 21;
constexpr int32_t kLevels = 12;

// An empty fixture: the shared parts come from RowsFixture, instantiated for the lounge table.
class FunctionRestTest : public RowsFixture<Table> {};

// The level counts fastest and the type slowest: key 98 is (9 - 1) * 12 + 2, so type 9 level 2,
// and the last key is 20 * 12 + 12 = 252.
TEST_F(FunctionRestTest, KeysRunTypeByTypeAndLevelByLevel) {
    const Table& table = Table::getInstace();
    ASSERT_EQ(table.GetRowNum(), 252);
    ASSERT_EQ(table.AllData.Count(), 252);
    const std::vector<std::string> keys = table.GetKeys();
    // Guards the indexing below, which reaches position 251.
    ASSERT_EQ(keys.size(), 252u);
    for (int32_t type = 1; type <= kTypes; ++type) {
        for (int32_t level = 1; level <= kLevels; ++level) {
            const int32_t key = (type - 1) * kLevels + level;
            EXPECT_EQ(keys[key - 1], std::to_string(key)) << "keys are added in ascending order";
            const auto row = table.getCell(key);
            // Stops before a missing row is dereferenced.
            ASSERT_NE(row, nullptr) << "key " << key;
            EXPECT_EQ(row->type(), type) << "key " << key;
            EXPECT_EQ(row->level(), level) << "key " << key;
            EXPECT_NE(row->img(), "kq_lvup_main") << "no lounge piece is a cure device";
            // An empty slot holds -1 for the kind and -1.0 for the amount; no lounge row fills the
            // third one.
            EXPECT_EQ(row->type03(), -1) << "key " << key;
            EXPECT_EQ(row->mount03(), -1.0f) << "key " << key;
        }
    }
    // The neighbours on either side of the key run, and a padded "01" that must not be taken for
    // key 1.
    for (const char* key : {"0", "253", "01"})
        EXPECT_EQ(table.getCell(key), nullptr) << "key \"" << key << "\"";
    EXPECT_EQ(table.getCell(-1), nullptr);
}

// The rows show the table's exceptions in full: a sofa whose level-12 model still ends in _06, a
// level-1 price of -1 at key 85, and key 193, which costs 0 and gives a bonus all the same.
TEST_F(FunctionRestTest, ListedRows) {
    // clang-format off
    const std::vector<Expected> expected = {
        {"1", 1, 1, "c_lvup_65", "s01_shafa02", "h_furniture_38", "h_furniture_desc_38", "h_furniture_skill_29", {RestSpeed, -0.01f}, {}, 500},
        {"2", 1, 2, "c_lvup_65", "s01_shafa02_02", "h_furniture_38", "h_furniture_desc_38", "h_furniture_skill_29", {RestSpeed, -0.5f}, {}, 1000},
        {"6", 1, 6, "c_lvup_65", "s01_shafa02_06", "h_furniture_38", "h_furniture_desc_38", "h_furniture_skill_29", {RestSpeed, -0.04f}, {}, 13600},
        {"12", 1, 12, "c_lvup_65", "s01_shafa02_06", "h_furniture_38", "h_furniture_desc_38", "h_furniture_skill_29", {RestSpeed, -0.01f}, {}, 265302},
        {"13", 2, 1, "kq_lvup_restroom", "StaffRoom_bed01", "h_furniture_39", "h_furniture_desc_39", "h_furniture_skill_30", {}, {}, 0},
        {"14", 2, 2, "kq_lvup_restroom", "StaffRoom_bed01", "h_furniture_39", "h_furniture_desc_39", "h_furniture_skill_30", {Physical, 2}, {}, 1000},
        {"25", 3, 1, "kq_lvup_restroom", "StaffRoom_bed02", "h_furniture_39", "h_furniture_desc_39", "h_furniture_skill_30", {Physical, 2}, {}, 500},
        {"61", 6, 1, "c_lvup_68", "StaffRoom_wj03", "h_furniture_40", "h_furniture_desc_40", "h_furniture_skill_31", {RestSpeed, -0.3f}, {Physical, 1}, 500},
        {"72", 6, 12, "c_lvup_68", "StaffRoom_wj03_12", "h_furniture_40", "h_furniture_desc_40", "h_furniture_skill_31", {RestSpeed, -0.01f}, {Physical, 1}, 265302},
        {"73", 7, 1, "c_lvup_58", "s01_TV", "h_furniture_41", "h_furniture_desc_41", "h_furniture_skill_31", {}, {}, 0},
        {"74", 7, 2, "c_lvup_58", "s01_TV_02", "h_furniture_41", "h_furniture_desc_41", "h_furniture_skill_31", {RestSpeed, -0.2f}, {Physical, 1}, 1000},
        {"85", 8, 1, "c_lvup_19", "bangongzhuo_a", "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_31", {}, {}, -1},
        {"98", 9, 2, "c_lvup_19", "bangongzhuo_02", "h_furniture_12", "h_furniture_desc_12", "h_furniture_skill_31", {RestSpeed, -0.2f}, {Physical, 1}, 1000},
        {"109", 10, 1, "c_lvup_13", "yizi_a", "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_46", {}, {}, 0},
        {"110", 10, 2, "c_lvup_13", "yizi_02", "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_46", {Comment, 10}, {}, 1000},
        {"157", 14, 1, "c_lvup_59", "office_huakuang", "h_furniture_43", "h_furniture_desc_43", "h_furniture_skill_46", {Comment, 10}, {}, 500},
        {"168", 14, 12, "c_lvup_59", "office_huakuang", "h_furniture_43", "h_furniture_desc_43", "h_furniture_skill_46", {Comment, 10}, {}, 265302},
        {"169", 15, 1, "c_lvup_14", "yinshuiji_a", "h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_48", {RestSpeed, -0.3f}, {Comment, 5}, 500},
        {"193", 17, 1, "c_lvup_09", "yizi02_a", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_46", {Comment, 10}, {}, 0},
        {"252", 21, 12, "c_lvup_18", "tree05_12", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_31", {RestSpeed, -0.01f}, {Physical, 1}, 265302},
    };
    // clang-format on
    ExpectRows<Table>(expected);
}

// What a type keeps at every level, its level-1 price, and the bonus kinds of its levels 2 to 12.
struct TypeLine {
    int32_t type;
    // The digits after "h_furniture_" also name the description, so the prefix has to stay as it
    // is.
    std::string name;
    std::string img;
    std::string desc02;
    std::string model1;
    std::string stem;  // levels 2 to 12 are stem_02 ... stem_12; empty: the level-1 model throughout
    // Is 500, 0 or -1. The price test compares the exact value, while the test of the free pieces
    // treats both 0 and -1 as unpaid.
    float price1;
    P kind01;
    // P::NULL_ where levels 2 to 12 fill just one slot. A kind listed here says nothing about
    // level 1, where most unpaid types give no bonus.
    P kind02;
};

// clang-format off
const std::vector<TypeLine> kTypeLines = {
    {1,  "h_furniture_38", "c_lvup_65",        "h_furniture_skill_29", "s01_shafa02",     "s01_shafa02",    500, RestSpeed, P::NULL_},
    {2,  "h_furniture_39", "kq_lvup_restroom", "h_furniture_skill_30", "StaffRoom_bed01", "",               0,   Physical,  P::NULL_},
    {3,  "h_furniture_39", "kq_lvup_restroom", "h_furniture_skill_30", "StaffRoom_bed02", "",               500, Physical,  P::NULL_},
    {4,  "h_furniture_39", "kq_lvup_restroom", "h_furniture_skill_30", "StaffRoom_bed03", "",               500, Physical,  P::NULL_},
    {5,  "h_furniture_39", "kq_lvup_restroom", "h_furniture_skill_30", "StaffRoom_bed04", "",               500, Physical,  P::NULL_},
    {6,  "h_furniture_40", "c_lvup_68",        "h_furniture_skill_31", "StaffRoom_wj03",  "StaffRoom_wj03", 500, RestSpeed, Physical},
    {7,  "h_furniture_41", "c_lvup_58",        "h_furniture_skill_31", "s01_TV",          "s01_TV",         0,   RestSpeed, Physical},
    {8,  "h_furniture_12", "c_lvup_19",        "h_furniture_skill_31", "bangongzhuo_a",   "bangongzhuo",    -1,  RestSpeed, Physical},
    {9,  "h_furniture_12", "c_lvup_19",        "h_furniture_skill_31", "bangongzhuo_b",   "bangongzhuo",    -1,  RestSpeed, Physical},
    {10, "h_furniture_13", "c_lvup_13",        "h_furniture_skill_46", "yizi_a",          "yizi",           0,   Comment,   P::NULL_},
    {11, "h_furniture_13", "c_lvup_13",        "h_furniture_skill_46", "yizi_b",          "yizi",           0,   Comment,   P::NULL_},
    {12, "h_furniture_07", "c_lvup_02",        "h_furniture_skill_31", "chuanghu_a",      "chuanghu",       500, RestSpeed, Physical},
    {13, "h_furniture_07", "c_lvup_02",        "h_furniture_skill_31", "chuanghu_b",      "chuanghu",       500, RestSpeed, Physical},
    {14, "h_furniture_43", "c_lvup_59",        "h_furniture_skill_46", "office_huakuang", "",               500, Comment,   P::NULL_},
    {15, "h_furniture_34", "c_lvup_14",        "h_furniture_skill_48", "yinshuiji_a",     "yinshuiji",      500, RestSpeed, Comment},
    {16, "h_furniture_34", "c_lvup_14",        "h_furniture_skill_48", "yinshuiji_b",     "yinshuiji",      500, RestSpeed, Comment},
    {17, "h_furniture_37", "c_lvup_09",        "h_furniture_skill_46", "yizi02_a",        "yizi02",         0,   Comment,   P::NULL_},
    {18, "h_furniture_04", "c_lvup_18",        "h_furniture_skill_31", "tree05_a",        "tree05",         500, RestSpeed, Physical},
    {19, "h_furniture_04", "c_lvup_18",        "h_furniture_skill_31", "tree05_b",        "tree05",         500, RestSpeed, Physical},
    {20, "h_furniture_04", "c_lvup_18",        "h_furniture_skill_31", "tree05_c",        "tree05",         500, RestSpeed, Physical},
    {21, "h_furniture_04", "c_lvup_18",        "h_furniture_skill_31", "tree05_d",        "tree05",         500, RestSpeed, Physical},
};
// clang-format on

TEST_F(FunctionRestTest, EachTypeKeepsItsTextsIconAndKindsAndChangesModelByItsStem) {
    // Ties the list's length to kTypes, so a new type cannot be left out of the loops below
    // unnoticed.
    ASSERT_EQ(kTypeLines.size(), static_cast<std::size_t>(kTypes));
    for (const TypeLine& line : kTypeLines) {
        // Keeps what follows the prefix, as text: "h_furniture_07" leaves "07", and desc01 must
        // then be "h_furniture_desc_07".
        const std::string number = line.name.substr(std::string("h_furniture_").size());
        for (int32_t level = 1; level <= kLevels; ++level) {
            const FurnitureDataCell* row = Find(rows, line.type, level);
            // Adds type and level to the messages of every check in this pass, including the null
            // check that follows.
            SCOPED_TRACE("type " + std::to_string(line.type) + " level " + std::to_string(level));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->name(), line.name);
            EXPECT_EQ(row->desc01(), "h_furniture_desc_" + number);
            EXPECT_EQ(row->desc02(), line.desc02);
            EXPECT_EQ(row->img(), line.img);
            // This test has to come before the sofa's branch, since at level 1 the sofa shows
            // plain s01_shafa02 without a number. Above that its number stops rising: level 4
            // gives s01_shafa02_04, and level 9 becomes min(9, 6) = 6 and gives s01_shafa02_06.
            if (level == 1 || line.stem.empty()) {
                EXPECT_EQ(row->model(), line.model1);
            } else if (line.type == 1) {
                // The sofa has six looks: levels 7 to 12 keep the level-6 one.
                EXPECT_EQ(row->model(), LevelModel(line.stem, std::min(level, 6)));
            } else {
                EXPECT_EQ(row->model(), LevelModel(line.stem, level));
            }
            // Unpaid pieces may have empty slots at level 1, so the kinds are compared from level
            // 2 up.
            if (level >= 2) {
                EXPECT_EQ(row->type01(), static_cast<int32_t>(line.kind01));
                EXPECT_EQ(row->type02(), static_cast<int32_t>(line.kind02));
            }
        }
    }
}

TEST_F(FunctionRestTest, LevelOnePricesAndTheSharedLadderAboveThem) {
    // From a level-1 price of 500: x2 at levels 2 to 5, x1.7 at 6 to 8, x1.5 at 9 to 11, x2 at 12.
    const std::vector<float> ladder = DoublingLadder(500);
    for (const TypeLine& line : kTypeLines) {
        SCOPED_TRACE("type " + std::to_string(line.type));
        // Level 1 is compared with the type's own price, not with ladder[0], because only the
        // types that start at 500 would match that entry.
        EXPECT_EQ(Find(rows, line.type, 1)->money(), line.price1);
        // Every type climbs the same ladder from here, whatever level 1 cost: level 2 is 1000 for
        // the sofa at 500 as well as for type 8 at -1.
        for (int32_t level = 2; level <= kLevels; ++level)
            EXPECT_EQ(Find(rows, line.type, level)->money(), ladder[level - 1]) << "level " << level;
    }
    // Checks the computed ladder itself at its far end: 500 doubles to 8000 at level 5, x1.7 three
    // times gives 39304, x1.5 three times gives 132651, and the last doubling gives 265302.
    EXPECT_EQ(ladder[kLevels - 1], 265302.0f);
}

// Adds up what the unpaid types, 2, 7 to 11 and 17, give at level 1. Only type 17 has a bonus
// there, the 10 of Comment in key 193, so one kind with that amount must remain.
TEST_F(FunctionRestTest, FreePiecesAloneGiveOnlyTheBenchsPraise) {
    Totals totals;
    for (const TypeLine& line : kTypeLines) {
        // Greater than zero, not different from zero, so that the types priced -1 stay in the sum
        // together with those priced 0.
        if (line.price1 > 0) continue;
        // Several pieces can give the same kind, so the amounts are merged per kind; a kind not
        // met before starts from zero.
        for (const auto& [kind, amount] : PieceTotals(rows, line.type, 1))
            totals[kind] += amount;
    }
    // Fails as soon as another unpaid piece gains a different kind of bonus at level 1, which the
    // Comment sum alone would not show.
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(Of(totals, Comment), 10.0f);
}

TEST_F(FunctionRestTest, BonusSumsAndTheBreaksTheyMake) {
    // Sums run from level 1 to the level given, so the sofa at level 3 has -0.01, -0.5 and -0.3,
    // together -0.81. Type 2 reaches 22 where type 3 reaches 24, because its unpaid level 1 lacks
    // the first 2.
    ExpectPieceSums(rows, {
                              {1, 3, RestSpeed, -0.81f},
                              {1, 12, RestSpeed, -1.09f},
                              {6, 12, RestSpeed, -0.6f},
                              {7, 12, RestSpeed, -0.49f},
                              {2, 12, Physical, 22},
                              {3, 12, Physical, 24},
                              {17, 12, Comment, 120},
                          });
    const Totals totals = RoomTotals(rows);
    // Made up of the sofa's -1.09, nine bought pieces at -0.6 and the three unpaid ones, types 7
    // to 9, at -0.49: -1.09 - 5.4 - 1.47 = -7.96. The tolerance of half a hundredth absorbs float
    // rounding but still catches a row that is off by 0.01.
    EXPECT_NEAR(Of(totals, RestSpeed), -7.96f, 0.005f);
    // The four beds give 22 + 3 * 24 = 94, seven bought pieces 12 each and three unpaid ones 11
    // each: 94 + 84 + 33 = 211.
    EXPECT_EQ(Of(totals, Physical), 211.0f);
    EXPECT_EQ(Of(totals, Comment), 580.0f);
    EXPECT_EQ(totals.size(), 3u) << "the lounge's furniture gives three kinds of bonus";
    // The bonus is negative, so adding it shortens the break. The expected 2.04 holds only while
    // Rest_CD is 10: 10 - 7.96. Larger bonuses in the rows would bring the result closer to zero.
    const float playBreak = Config::GlobalConfig::getInstace().Rest_CD + Of(totals, RestSpeed);
    EXPECT_NEAR(playBreak, 2.04f, 0.005f) << "a play break with every piece at the top";
}

// The count is 21 types times 12 levels, and has to follow when a type is added.
TEST_F(FunctionRestTest, ClearEmptiesTheTableForTheRestOfTheRun) {
    ExpectClearEmptiesTheTable<Table>(252);
}

}  // namespace
