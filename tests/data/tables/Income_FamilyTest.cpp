// Rules that all five income-room furniture tables keep: keys, type and level order, what a type keeps
// from level to level, free and paid level 1, bonus cells, prices, and the table lookups and emptying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/Income_FurnitureTestSupport.h"
#include "data/tables/Income_emergencyConfig.h"
#include "data/tables/Income_pharmacyConfig.h"
#include "data/tables/Income_rehabConfig.h"
#include "data/tables/Income_restaurantConfig.h"
#include "data/tables/Income_wardConfig.h"

namespace {

using namespace income_test;
using P = PowerUpType;

// Runs one set of rules over five furniture tables. FactsOf supplies what differs between them
// (row count, types, free types, bonus kinds), and the typed tests walk the rows with those facts
// as the expected side, so a table change usually needs a matching change in its Facts. Several
// tests use the level 2 row as the model for a type, because level 1 may lack bonuses or a skill
// text. One test empties the shared table, which is why the fixture drops the instance after each
// test.
std::vector<int32_t> Range(int32_t first, int32_t last) {
    std::vector<int32_t> values;
    for (int32_t v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

// Takes the first list by value, so the append works on a copy. Join({1, 4, 7, 10}, Range(19, 23))
// gives nine types, 1 to 10 first; order matters for `types`, which the key test walks in
// sequence.
std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What holds for each table's rows as a whole.
struct Facts {
    int32_t rowCount = 0;
    // In key order, and gaps are allowed: the restaurant table goes from type 13 straight to 15.
    std::vector<int32_t> types{};
    // Types not listed here are taken to have twelve levels.
    std::vector<int32_t> fiveLevelTypes{};
    // Types whose level 1 costs 0 and gives no bonus; the rest must have a price above 0 at level
    // 1.
    std::vector<int32_t> freeTypes{};
    std::set<int32_t> kinds{};                   // bonus kinds the table uses
    std::string cureDevices{};                   // the room's cureDevice list in the department table
    std::vector<int32_t> level1OnlyFirstKind{};  // paid level 1 without the second kind of later levels
    // The default 0 matches no type, since type numbers start at 1.
    int32_t emptySkillType = 0;                  // the one type whose level-1 skill key is empty
};

// Declared without a general body, so a table added to IncomeTables without its own specialization
// fails to link instead of running with empty facts.
template <class Table>
Facts FactsOf();

template <>
Facts FactsOf<Config::Income_emergencyConfig>() {
    return {.rowCount = 348,
            .types = Range(1, 29),
            .freeTypes = Join({1, 4, 7, 10}, Range(19, 23)),
            .kinds = {1, 27, 28, 29},
            .cureDevices = "1,13,7"};
}
template <>
Facts FactsOf<Config::Income_pharmacyConfig>() {
    return {.rowCount = 252,
            .types = Range(1, 21),
            .freeTypes = {1, 3, 5, 8, 19},
            .kinds = {6, 25, 26},
            .cureDevices = "1,1"};
}
template <>
Facts FactsOf<Config::Income_rehabConfig>() {
    return {.rowCount = 468,
            .types = Range(1, 39),
            .freeTypes = Join(Join({1, 2, 3, 5, 9, 11, 12}, Range(15, 19)), Range(29, 34)),
            .kinds = {1, 2, 3, 6, 8},
            .cureDevices = "1",
            .level1OnlyFirstKind = {4, 6, 7, 8, 10}};
}
template <>
Facts FactsOf<Config::Income_restaurantConfig>() {
    return {.rowCount = 252,
            .types = Join(Range(1, 13), Range(15, 22)),
            .freeTypes = {1, 2, 3, 4, 8, 20},
            .kinds = {6, 19, 20, 21, 22},
            .cureDevices = "1,2,3",
            .emptySkillType = 3};
}
template <>
Facts FactsOf<Config::Income_wardConfig>() {
    // 27 types with twelve levels and 4 with five: 27 * 12 + 4 * 5 = 344.
    return {.rowCount = 344,
            .types = Range(1, 31),
            .fiveLevelTypes = Range(28, 31),
            .freeTypes = Join({1, 2, 5, 6, 9, 10}, Range(26, 31)),
            .kinds = {1, 2, 3, 6},
            .cureDevices = "2"};
}

template <class Table>
class IncomeFurnitureFamilyTest : public ::testing::Test {
  protected:
    // Needed above all after the test that clears the table: nothing refills an emptied instance,
    // so a later test would find no rows.
    void TearDown() override { Table::DestroyInstanceForTests(); }

    static bool IsFree(const Facts& facts, int32_t type) {
        return std::count(facts.freeTypes.begin(), facts.freeTypes.end(), type) > 0;
    }
    // For the ward table, type 27 gives 12 and type 28 gives 5.
    static int32_t TopLevelOf(const Facts& facts, int32_t type) {
        const auto& five = facts.fiveLevelTypes;
        return std::count(five.begin(), five.end(), type) > 0 ? 5 : 12;
    }
};

using IncomeTables =
    ::testing::Types<Config::Income_emergencyConfig, Config::Income_pharmacyConfig,
                     Config::Income_rehabConfig, Config::Income_restaurantConfig, Config::Income_wardConfig>;
// Each test below runs once per table, with TypeParam as the table class. Fixture helpers need
// `this->` there because the base class depends on TypeParam.
TYPED_TEST_SUITE(IncomeFurnitureFamilyTest, IncomeTables);

// Counts keys up while walking types and levels, so a missing, extra or swapped row shows at the
// key where it happens. In the ward table key 324 is type 27 at level 12, key 325 is type 28 at
// level 1, and the last key, 344, is type 31 at level 5.
TYPED_TEST(IncomeFurnitureFamilyTest, KeysRunFromOneInTypeThenLevelOrder) {
    const Facts facts = FactsOf<TypeParam>();
    const auto& table = TypeParam::getInstace();
    ASSERT_EQ(table.GetRowNum(), facts.rowCount);
    // The row count is a separate figure that stays the same after Clear, so the stored rows are
    // counted as well.
    ASSERT_EQ(table.AllData.Count(), facts.rowCount);

    const std::vector<std::string> keys = table.GetKeys();
    int32_t key = 0;
    for (int32_t type : facts.types) {
        for (int32_t level = 1; level <= this->TopLevelOf(facts, type); ++level) {
            ++key;
            // Stops the test before the next line could index past the end of a short key list.
            ASSERT_LT(key - 1, static_cast<int32_t>(keys.size()));
            EXPECT_EQ(keys[key - 1], std::to_string(key)) << "keys are added in key order";
            const auto row = table.getCell(std::to_string(key));
            ASSERT_NE(row, nullptr) << "key " << key;
            EXPECT_EQ(row->type(), type) << "key " << key;
            EXPECT_EQ(row->level(), level) << "key " << key;
        }
    }
    // Catches a row count in Facts that does not match its own list of types and levels.
    EXPECT_EQ(key, facts.rowCount) << "every row is one type at one level";
}

TYPED_TEST(IncomeFurnitureFamilyTest, TypeKeepsItsTextsAndIcon) {
    const Facts facts = FactsOf<TypeParam>();
    const Rows rows = RowsInKeyOrder<TypeParam>();
    for (int32_t type : facts.types) {
        const FurnitureDataCell* first = Find(rows, type, 1);
        // Level 2 is the reference for desc02, since one type has no skill text at level 1; level
        // 1 serves for the other columns.
        const FurnitureDataCell* second = Find(rows, type, 2);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        for (int32_t level = 1; level <= this->TopLevelOf(facts, type); ++level) {
            const FurnitureDataCell* row = Find(rows, type, level);
            SCOPED_TRACE("type " + std::to_string(type) + " level " + std::to_string(level));
            EXPECT_FALSE(row->name().empty());
            EXPECT_FALSE(row->desc01().empty());
            EXPECT_EQ(row->name(), first->name());
            EXPECT_EQ(row->desc01(), first->desc01());
            EXPECT_EQ(row->img(), first->img());
            EXPECT_NE(row->img(), "kq_lvup_main") << "no income-room piece is a cure device";
            // Holds only for restaurant type 3 at level 1. That type must still have its skill
            // text from level 2 on.
            if (type == facts.emptySkillType && level == 1) {
                EXPECT_EQ(row->desc02(), "");
            } else {
                EXPECT_FALSE(row->desc02().empty());
                EXPECT_EQ(row->desc02(), second->desc02());
            }
        }
    }
}

TYPED_TEST(IncomeFurnitureFamilyTest, BonusCellsPairUpAndKeepTheirKindsFromLevelTwo) {
    const Facts facts = FactsOf<TypeParam>();
    const Rows rows = RowsInKeyOrder<TypeParam>();
    for (const auto& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row->type()) + " level " + std::to_string(row->level()));
        EXPECT_EQ(row->type03(), -1);
        EXPECT_EQ(row->mount03(), -1.0f);
        // Comparing the two conditions makes a half-filled pair fail in either direction. The test
        // is for exactly -1, not for below zero, because real amounts can be negative, such as
        // -0.3 in the emergency table.
        EXPECT_EQ(row->type01() == -1, row->mount01() == -1.0f) << "an unused pair is -1, -1";
        EXPECT_EQ(row->type02() == -1, row->mount02() == -1.0f) << "an unused pair is -1, -1";
        if (row->type01() == -1) {
            EXPECT_EQ(row->type02(), -1) << "no second bonus without a first";
        }
        // A bonus kind that is new to a table has to be added to `kinds` in its Facts, or it fails
        // here.
        for (int32_t kind : {row->type01(), row->type02()}) {
            if (kind != -1) {
                EXPECT_TRUE(facts.kinds.count(kind)) << "kind " << kind;
            }
        }
        const FurnitureDataCell* second = Find(rows, row->type(), 2);
        // Level 1 is left out because free types have no bonus there and some rehab types lack the
        // second kind.
        if (row->level() >= 2) {
            EXPECT_EQ(row->type01(), second->type01());
            EXPECT_EQ(row->type02(), second->type02());
            // Matching level 2 is not enough, as a type with -1 at both levels would pass the two
            // checks above.
            EXPECT_GT(row->type01(), 0) << "every upgrade adds a bonus";
        }
    }
}

TYPED_TEST(IncomeFurnitureFamilyTest, FreeLevelOneAddsNothingAndPaidLevelOneCarriesTheTypesKinds) {
    const Facts facts = FactsOf<TypeParam>();
    const Rows rows = RowsInKeyOrder<TypeParam>();
    for (int32_t type : facts.types) {
        SCOPED_TRACE("type " + std::to_string(type));
        const FurnitureDataCell* first = Find(rows, type, 1);
        const FurnitureDataCell* second = Find(rows, type, 2);
        // A free type must have both pairs unused at level 1, even though its level 2 row has a
        // bonus; the paid checks below would fail for it, hence the `continue`.
        if (this->IsFree(facts, type)) {
            EXPECT_EQ(first->money(), 0.0f);
            EXPECT_EQ(first->type01(), -1);
            EXPECT_EQ(first->mount01(), -1.0f);
            EXPECT_EQ(first->type02(), -1);
            EXPECT_EQ(first->mount02(), -1.0f);
            continue;
        }
        EXPECT_GT(first->money(), 0.0f) << "only a free level 1 costs 0";
        EXPECT_EQ(first->type01(), second->type01());
        const auto& onlyFirst = facts.level1OnlyFirstKind;
        // Applies to rehab types 4, 6, 7, 8 and 10; in the other tables the list is empty, so paid
        // types take the second branch.
        if (std::count(onlyFirst.begin(), onlyFirst.end(), type) > 0) {
            EXPECT_EQ(first->type02(), -1);
        } else {
            EXPECT_EQ(first->type02(), second->type02());
        }
    }
}

TYPED_TEST(IncomeFurnitureFamilyTest, PricesAreWholeAndRiseWithTheLevel) {
    const Facts facts = FactsOf<TypeParam>();
    const Rows rows = RowsInKeyOrder<TypeParam>();
    for (int32_t type : facts.types) {
        const std::vector<float> prices = PricesOf(rows, type);
        // Index 0 is level 1, so messages print i + 1. The rise is strict: a free type may start
        // at 0, but level 2 must already cost more.
        for (std::size_t i = 0; i < prices.size(); ++i) {
            EXPECT_EQ(prices[i], std::floor(prices[i])) << "type " << type << " level " << i + 1;
            if (i > 0) {
                EXPECT_GT(prices[i], prices[i - 1]) << "type " << type << " level " << i + 1;
            }
        }
    }
}

TYPED_TEST(IncomeFurnitureFamilyTest, LevelOneModelsAreUniqueAndNoneIsACureDevice) {
    const Facts facts = FactsOf<TypeParam>();
    const Rows rows = RowsInKeyOrder<TypeParam>();
    // Only level 1 has to be unique. Later levels may share a model, as emergency types 1 to 6 do
    // with bingchuang_02.
    std::set<std::string> level1Models;
    for (int32_t type : facts.types)
        EXPECT_TRUE(level1Models.insert(Find(rows, type, 1)->model()).second) << "type " << type;

    // Splits the list at its commas, so "1,13,7" gives 1, 13 and 7. Whole names are compared: an
    // entry "1" clashes only with a model named exactly "1".
    std::stringstream list(facts.cureDevices);
    for (std::string entry; std::getline(list, entry, ',');)
        for (const auto& row : rows)
            EXPECT_NE(row->model(), entry);
}

TYPED_TEST(IncomeFurnitureFamilyTest, LookupsMatchWholeKeysOnly) {
    const Facts facts = FactsOf<TypeParam>();
    const auto& table = TypeParam::getInstace();
    // Text such as "01" or " 1" would find row 1 if keys were read as numbers; they must match
    // character for character.
    for (const std::string key : {"0", "01", " 1", "1 ", "-1", ""})
        EXPECT_EQ(table.getCell(key), nullptr) << '"' << key << '"';
    // The two sides of the upper edge: one past the last key finds nothing, and the last key finds
    // its row.
    EXPECT_EQ(table.getCell(std::to_string(facts.rowCount + 1)), nullptr);
    EXPECT_NE(table.getCell(std::to_string(facts.rowCount)), nullptr);
    EXPECT_EQ(table.getCell(5), table.getCell("5"));
    // Without this, the line above would also pass if both lookups found nothing.
    EXPECT_NE(table.getCell(5), nullptr);
    EXPECT_EQ(table.getCell(0), nullptr);
    EXPECT_EQ(table.getCell(-1), nullptr);
    EXPECT_EQ(table.getCell(facts.rowCount + 1), nullptr);
}

TYPED_TEST(IncomeFurnitureFamilyTest, KeyListsAreCopies) {
    const Facts facts = FactsOf<TypeParam>();
    const auto& table = TypeParam::getInstace();
    std::vector<std::string> first = table.GetKeys();
    const std::vector<std::string> second = table.GetKeys();
    EXPECT_EQ(first, second);
    // Both lists are alive here, so different addresses prove separate storage.
    EXPECT_NE(first.data(), second.data());
    first.clear();
    EXPECT_EQ(table.AllData.Count(), facts.rowCount);
    EXPECT_EQ(table.GetKeys(), second);
}

TYPED_TEST(IncomeFurnitureFamilyTest, ClearEmptiesTheTableForGood) {
    const Facts facts = FactsOf<TypeParam>();
    auto& table = TypeParam::getInstace();
    // Taken before Clear so that the end of the test can show that a holder's pointer keeps its
    // row alive after the table lets go of it.
    const auto held = table.getCell("1");
    table.Clear();
    EXPECT_TRUE(table.GetKeys().empty());
    EXPECT_EQ(table.getCell("1"), nullptr);
    // Still the full count, so GetRowNum cannot tell whether the table has been emptied;
    // AllData.Count() can.
    EXPECT_EQ(table.GetRowNum(), facts.rowCount);
    EXPECT_EQ(&TypeParam::getInstace(), &table);
    EXPECT_EQ(TypeParam::getInstace().AllData.Count(), 0) << "nothing refills an emptied table";
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->type(), 1) << "a row handed out before Clear stays readable";
    EXPECT_EQ(held->level(), 1);
}

}  // namespace
