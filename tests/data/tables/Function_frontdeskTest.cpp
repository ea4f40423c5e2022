// The reception's furniture rows: keys, texts, models, free pieces, prices and the bonus sums they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/Function_frontdeskConfig.h"
#include "data/tables/Income_FurnitureTestSupport.h"

namespace {

using namespace income_test;
using Table = Config::Function_frontdeskConfig;
using P = PowerUpType;

// Checks the reception's table of 240 rows, 20 types with 12 levels each, against expectations
// written out by hand. Some tests ask the table singleton directly by key, while others walk the
// fixture's rows by type and level through Find, PieceTotals and RoomTotals. Three sources of
// truth sit side by side: a few complete rows, one line per type for what stays constant, and sums
// of bonuses. A changed bonus amount can therefore fail in a listed row, in a piece sum and in the
// room total at once.
constexpr P RoleSpeed = P::AddRoleSpeed;
constexpr P Triage = P::AddTriageSpeed;
constexpr P AllPay = P::AddAllDepartmentPay;
constexpr P Happy = P::AddHappy;

// Together with kLevels this fixes the key formula and the loops. The literal 240 in the row
// counts is their product and has to be changed by hand along with them.
constexpr int32_t kTypes = 20;
constexpr int32_t kLevels = 12;
// Types whose level 1 costs 0 and carries no bonus. The price test and the piece sums both read
// this list, so a type that becomes free is entered here once, but the summed figures below shift
// too.
const std::vector<int32_t> kFreeTypes = {3, 7, 8, 12, 14, 16, 17};

bool IsFree(int32_t type) {
    return std::count(kFreeTypes.begin(), kFreeTypes.end(), type) > 0;
}

// Adds nothing of its own; whatever the tests share comes from RowsFixture, instantiated for this
// table.
class FunctionFrontdeskTest : public RowsFixture<Table> {};

// Keys form one unbroken run, with the level counting fastest: type 13 level 1 is (13 - 1) * 12 +
// 1 = 145, directly after type 12 level 12 at 144.
TEST_F(FunctionFrontdeskTest, KeysRunTypeByTypeAndLevelByLevel) {
    const Table& table = Table::getInstace();
    ASSERT_EQ(table.GetRowNum(), 240);
    ASSERT_EQ(table.AllData.Count(), 240);
    const std::vector<std::string> keys = table.GetKeys();
    // Has to be an ASSERT: the loop indexes keys up to position 239, so a shorter list must end
    // the test here.
    ASSERT_EQ(keys.size(), 240u);
    for (int32_t type = 1; type <= kTypes; ++type) {
        for (int32_t level = 1; level <= kLevels; ++level) {
            const int32_t key = (type - 1) * kLevels + level;
            // Keys start at 1 and the vector at 0, hence the shift. The order is numeric, not
            // alphabetical: "10" follows "9", not "1".
            EXPECT_EQ(keys[key - 1], std::to_string(key)) << "keys are added in ascending order";
            const auto row = table.getCell(key);
            // ASSERT leaves the test on a missing row, before the lines below dereference it.
            ASSERT_NE(row, nullptr) << "key " << key;
            EXPECT_EQ(row->type(), type) << "key " << key;
            EXPECT_EQ(row->level(), level) << "key " << key;
            EXPECT_FALSE(row->name().empty()) << "key " << key;
            EXPECT_NE(row->img(), "kq_lvup_main") << "no reception piece is a cure device";
            // -1 marks an unused bonus slot, in the kind as well as in the amount. Reception rows
            // use at most two slots, so the third is empty in all 240.
            EXPECT_EQ(row->type03(), -1) << "key " << key;
            EXPECT_EQ(row->mount03(), -1.0f) << "key " << key;
        }
    }
    // The same lookup through the string overload, on both sides of the border between types 12
    // and 13.
    EXPECT_EQ(table.getCell("145")->type(), 13);
    EXPECT_EQ(table.getCell("144")->level(), 12);
}

TEST_F(FunctionFrontdeskTest, UnknownKeysGiveNoRow) {
    const Table& table = Table::getInstace();
    // A string key has to match exactly and is not read as a number: "01" and " 1" find nothing
    // although key 1 exists. "0" and "241" lie just outside the valid run.
    for (const char* key : {"0", "241", "01", "-1", "", " 1"})
        EXPECT_EQ(table.getCell(key), nullptr) << "key \"" << key << "\"";
    for (int32_t key : {0, 241, -1})
        EXPECT_EQ(table.getCell(key), nullptr) << "key " << key;
}

// Complete rows, chosen mostly where something changes: the first and last key, free level 1 next
// to a paying level 2, and the switch from a level-1 model to a numbered one, as in keys 97 and
// 98. An empty brace pair stands for an unused bonus slot.
TEST_F(FunctionFrontdeskTest, ListedRows) {
    // clang-format off
    const std::vector<Expected> expected = {
        {"1", 1, 1, "c_lvup_13", "yizi_a", "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_22", {RoleSpeed, -0.3f}, {AllPay, 1}, 1000},
        {"25", 3, 1, "c_lvup_30", "diannao_a", "h_furniture_31", "h_furniture_desc_31", "h_furniture_skill_23", {}, {}, 0},
        {"26", 3, 2, "c_lvup_30", "diannao_a", "h_furniture_31", "h_furniture_desc_31", "h_furniture_skill_23", {Triage, -0.1f}, {AllPay, 1}, 2000},
        {"73", 7, 1, "c_lvup_40", "book", "h_furniture_33", "h_furniture_desc_33", "h_furniture_skill_21", {}, {}, 0},
        {"74", 7, 2, "c_lvup_40", "book", "h_furniture_33", "h_furniture_desc_33", "h_furniture_skill_21", {AllPay, 2}, {}, 2000},
        {"85", 8, 1, "c_lvup_16", "tree09_group", "h_furniture_32", "h_furniture_desc_32", "h_furniture_skill_21", {}, {}, 0},
        {"96", 8, 12, "c_lvup_16", "tree09_group", "h_furniture_32", "h_furniture_desc_32", "h_furniture_skill_21", {AllPay, 9}, {}, 530604},
        {"97", 9, 1, "c_lvup_18", "tree05_qiantai_a", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_22", {RoleSpeed, -0.3f}, {AllPay, 1}, 1000},
        {"98", 9, 2, "c_lvup_18", "tree05_02", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_22", {RoleSpeed, -0.1f}, {AllPay, 1}, 2000},
        {"133", 12, 1, "c_lvup_14", "yinshuiji_qiantai_c", "h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_22", {}, {}, 0},
        {"144", 12, 12, "c_lvup_14", "yinshuiji_12", "h_furniture_34", "h_furniture_desc_34", "h_furniture_skill_22", {RoleSpeed, -0.01f}, {AllPay, 7}, 530604},
        {"145", 13, 1, "c_lvup_09", "yizi02_group_a", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_25", {Happy, 1}, {AllPay, 1}, 1000},
        {"157", 14, 1, "c_lvup_09", "yizi02_group_b", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_25", {}, {}, 0},
        {"162", 14, 6, "c_lvup_09", "yizi02_06", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_25", {Happy, 1}, {AllPay, 3}, 23120},
        {"240", 20, 12, "c_lvup_09", "yizi02_12", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_25", {Happy, 1}, {AllPay, 7}, 530604},
    };
    // clang-format on
    ExpectRows<Table>(expected);
}

// What a type keeps at every level, and the bonus kinds of its levels 2 to 12.
struct TypeLine {
    int32_t type;
    // Must start with "h_furniture_", because the text after that prefix is reused to build the
    // expected desc01.
    std::string name;
    std::string img;
    std::string desc02;
    // Pieces that share a stem differ only here: types 13 to 20 each have their own yizi02_group
    // model at level 1 and the same yizi02_02 to yizi02_12 afterwards.
    std::string model1;
    std::string stem;  // levels 2 to 12 are stem_02 ... stem_12; empty: the level-1 model throughout
    P kind01;
    // P::NULL_ where the type fills only one slot, as types 7 and 8 do.
    P kind02;
};

// clang-format off
const std::vector<TypeLine> kTypeLines = {
    {1,  "h_furniture_13", "c_lvup_13", "h_furniture_skill_22", "yizi_a",              "yizi",      RoleSpeed, AllPay},
    {2,  "h_furniture_13", "c_lvup_13", "h_furniture_skill_22", "yizi_b",              "yizi",      RoleSpeed, AllPay},
    {3,  "h_furniture_31", "c_lvup_30", "h_furniture_skill_23", "diannao_a",           "",          Triage,    AllPay},
    {4,  "h_furniture_31", "c_lvup_30", "h_furniture_skill_23", "diannao_b",           "",          Triage,    AllPay},
    {5,  "h_furniture_31", "c_lvup_30", "h_furniture_skill_23", "diannao_c",           "",          Triage,    AllPay},
    {6,  "h_furniture_31", "c_lvup_30", "h_furniture_skill_23", "diannao_d",           "",          Triage,    AllPay},
    {7,  "h_furniture_33", "c_lvup_40", "h_furniture_skill_21", "book",                "",          AllPay,    P::NULL_},
    {8,  "h_furniture_32", "c_lvup_16", "h_furniture_skill_21", "tree09_group",        "",          AllPay,    P::NULL_},
    {9,  "h_furniture_04", "c_lvup_18", "h_furniture_skill_22", "tree05_qiantai_a",    "tree05",    RoleSpeed, AllPay},
    {10, "h_furniture_34", "c_lvup_14", "h_furniture_skill_22", "yinshuiji_qiantai_a", "yinshuiji", RoleSpeed, AllPay},
    {11, "h_furniture_34", "c_lvup_14", "h_furniture_skill_22", "yinshuiji_qiantai_b", "yinshuiji", RoleSpeed, AllPay},
    {12, "h_furniture_34", "c_lvup_14", "h_furniture_skill_22", "yinshuiji_qiantai_c", "yinshuiji", RoleSpeed, AllPay},
    {13, "h_furniture_37", "c_lvup_09", "h_furniture_skill_25", "yizi02_group_a",      "yizi02",    Happy,     AllPay},
    {14, "h_furniture_37", "c_lvup_09", "h_furniture_skill_25", "yizi02_group_b",      "yizi02",    Happy,     AllPay},
    {15, "h_furniture_37", "c_lvup_09", "h_furniture_skill_25", "yizi02_group_c",      "yizi02",    Happy,     AllPay},
    {16, "h_furniture_37", "c_lvup_09", "h_furniture_skill_25", "yizi02_group_d",      "yizi02",    Happy,     AllPay},
    {17, "h_furniture_37", "c_lvup_09", "h_furniture_skill_25", "yizi02_group_e",      "yizi02",    Happy,     AllPay},
    {18, "h_furniture_37", "c_lvup_09", "h_furniture_skill_25", "yizi02_group_f",      "yizi02",    Happy,     AllPay},
    {19, "h_furniture_37", "c_lvup_09", "h_furniture_skill_25", "yizi02_group_g",      "yizi02",    Happy,     AllPay},
    {20, "h_furniture_37", "c_lvup_09", "h_furniture_skill_25", "yizi02_group_h",      "yizi02",    Happy,     AllPay},
};
// clang-format on

TEST_F(FunctionFrontdeskTest, EachTypeKeepsItsTextsIconAndKindsAndChangesModelByItsStem) {
    // A line added or dropped without changing kTypes stops the test, so no type goes unchecked
    // merely because the list is short.
    ASSERT_EQ(kTypeLines.size(), static_cast<std::size_t>(kTypes));
    for (const TypeLine& line : kTypeLines) {
        // Cuts off the prefix: "h_furniture_13" leaves "13", which gives "h_furniture_desc_13"
        // below. The leading zero of "04" survives because the number stays text.
        const std::string number = line.name.substr(std::string("h_furniture_").size());
        for (int32_t level = 1; level <= kLevels; ++level) {
            const FurnitureDataCell* row = Find(rows, line.type, level);
            // Tags every failure up to the end of this pass with the type and level, which the
            // bare EXPECT lines do not mention. It has to stand before the ASSERT to cover that
            // one too.
            SCOPED_TRACE("type " + std::to_string(line.type) + " level " + std::to_string(level));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->name(), line.name);
            EXPECT_EQ(row->desc01(), "h_furniture_desc_" + number);
            EXPECT_EQ(row->desc02(), line.desc02);
            EXPECT_EQ(row->img(), line.img);
            // Level 1 has a model name of its own even for types with a stem: type 9 shows
            // tree05_qiantai_a first and tree05_02 from level 2.
            if (level == 1 || line.stem.empty()) {
                EXPECT_EQ(row->model(), line.model1);
            } else {
                EXPECT_EQ(row->model(), LevelModel(line.stem, level));
            }
            // Level 1 is left out because free types have no kinds there; the price test below
            // covers that level.
            if (level >= 2) {
                EXPECT_EQ(row->type01(), static_cast<int32_t>(line.kind01));
                EXPECT_EQ(row->type02(), static_cast<int32_t>(line.kind02));
            }
        }
    }
}

TEST_F(FunctionFrontdeskTest, FreePiecesStartWithNothingAndEveryTypePaysTheOneLadder) {
    // Price per level, at index level - 1. The steps follow no single ratio: 16000 to 23120 is
    // x1.445, while 198976 to 530604 is about x2.67. They are whole numbers small enough for a
    // float to hold exactly, so plain equality works.
    const std::vector<float> ladder = {1000,  2000,  4000,  8000,   16000,  23120,
                                       39304, 66816, 88434, 132651, 198976, 530604};
    for (int32_t type = 1; type <= kTypes; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const FurnitureDataCell& first = *Find(rows, type, 1);
        if (IsFree(type)) {
            EXPECT_EQ(first.money(), 0.0f);
            EXPECT_EQ(first.type01(), -1);
            EXPECT_EQ(first.mount01(), -1.0f);
            EXPECT_EQ(first.type02(), -1);
            EXPECT_EQ(first.mount02(), -1.0f);
        } else {
            EXPECT_EQ(first.money(), 1000.0f);
            EXPECT_EQ(first.type01(), Find(rows, type, 2)->type01()) << "a bought level 1 gives its bonus";
        }
        // From level 2 on, free and bought types cost the same, so being free saves just the first
        // 1000.
        for (int32_t level = 2; level <= kLevels; ++level)
            EXPECT_EQ(Find(rows, type, level)->money(), ladder[level - 1]) << "level " << level;
    }
}

// A piece sum adds up a type's rows from level 1 to the given level. Type 1 reaches 39 of AllPay
// where type 3 reaches 38, because free type 3 lacks the 1 that a bought level 1 gives.
TEST_F(FunctionFrontdeskTest, PieceSumsAtTheTopLevel) {
    ExpectPieceSums(rows, {
                              {1, 12, RoleSpeed, -0.6f},
                              {1, 12, AllPay, 39},
                              {3, 12, Triage, -0.3f},
                              {3, 12, AllPay, 38},
                              {7, 12, AllPay, 53},
                              {13, 12, Happy, 12},
                              {13, 12, AllPay, 39},
                              {14, 12, Happy, 11},
                              {14, 12, AllPay, 38},
                          });
    // The totals must be empty, not merely zero, so the -1 placeholders may not enter the sums as
    // a kind.
    for (int32_t type : kFreeTypes)
        EXPECT_TRUE(PieceTotals(rows, type, 1).empty()) << "type " << type << " gives nothing at level 1";
}

TEST_F(FunctionFrontdeskTest, ReceptionTotalsWithEveryTypeAtTheTop) {
    // The totals follow from the piece sums. For AllPay, 13 bought types give 39 each, five free
    // ones 38, and types 7 and 8 give 53: 507 + 190 + 106 = 803. For Happy, five bought types give
    // 12 and three free ones 11: 60 + 33 = 93.
    const Totals totals = RoomTotals(rows);
    // Fractions pick up rounding as they are added, so these two need a tolerance; the
    // whole-number sums below compare exactly.
    EXPECT_NEAR(Of(totals, RoleSpeed), -3.3f, kSumTolerance);
    EXPECT_NEAR(Of(totals, Triage), -2.1f, kSumTolerance);
    EXPECT_EQ(Of(totals, AllPay), 803.0f);
    EXPECT_EQ(Of(totals, Happy), 93.0f);
    // Catches a stray fifth kind, which the four lookups above would not notice.
    EXPECT_EQ(totals.size(), 4u) << "the reception's furniture gives four kinds of bonus";
}

// Works on the table itself, not on expected rows. Its 240 is the same row count as in the key
// test and changes with it.
TEST_F(FunctionFrontdeskTest, ClearEmptiesTheTableForTheRestOfTheRun) {
    ExpectClearEmptiesTheTable<Table>(240);
}

}  // namespace
