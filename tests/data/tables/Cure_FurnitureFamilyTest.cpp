// Rules that the five clinic tables and the tool-room, toilet and security-room tables all keep: keys, type
// and level order, what a type keeps from level to level, bonus slots, free level 1, price ladders, cure
// devices, and the table lookups and emptying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/Cure_2ciyuanConfig.h"
#include "data/tables/Cure_FurnitureTestSupport.h"
#include "data/tables/Cure_bigheadConfig.h"
#include "data/tables/Cure_frogConfig.h"
#include "data/tables/Cure_poorConfig.h"
#include "data/tables/Cure_zombieConfig.h"
#include "data/tables/Function_securityConfig.h"
#include "data/tables/Function_toiletConfig.h"
#include "data/tables/Function_toolConfig.h"

namespace {

using namespace clinic_test;

// Checks eight furniture tables against one set of shared rules. What differs between the tables
// is held in a Facts value, which FactsOf supplies for each table type; the typed tests fetch it,
// walk the rows in key order and compare. The small list helpers build the type numbers for those
// facts, and the price ladders are constants that the facts refer to. Since the tables are shared
// instances and one test empties them, the fixture destroys the instance after every test.
std::vector<int32_t> Range(int32_t first, int32_t last) {
    std::vector<int32_t> values;
    for (int32_t v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

// Appends without sorting or removing duplicates. The order matters for Facts::types, because the
// key test counts keys along that list.
std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool Has(const std::vector<int32_t>& values, int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A ladder holds the prices from level 2 upwards, so its first entry is the cost of reaching level
// 2. It needs 11 entries for a type with twelve levels and 4 for a type with five. The ladders
// live at namespace scope because the lambdas in the facts return references to them.
const std::vector<float> P1 = Stepped(300, 1500);
const std::vector<float> P2 = Stepped(500, 1500);
const std::vector<float> P3 = Stepped(3000, 6000);
const std::vector<float> P4 = Stepped(4000, 8000);
const std::vector<float> P5 = Stepped(6000, 12000);
const std::vector<float> P6 = Stepped(8000, 16000);
const std::vector<float> P7 = Doubling(3000, 6000, 5);
const std::vector<float> P8 = Doubling(300, 1500, 12);
const std::vector<float> P9 = Doubling(1500, 3000, 12);
const std::vector<float> P10 = Doubling(6000, 12000, 12);

// What each table's text states about its rows as a whole.
struct Facts {
    // Must equal the sum of the levels of the listed types: 5 for those in fiveLevelTypes and 12
    // for the others.
    int32_t rowCount;
    std::vector<int32_t> types;
    std::vector<int32_t> fiveLevelTypes;
    std::vector<int32_t> freeTypes;
    std::set<int32_t> kinds;  // every bonus kind the table uses
    std::string cureDevice;   // the room's cureDevice column in the department table
    bool clinic;
    std::function<const std::vector<float>&(int32_t type)> priceLadder;
};

// Has no general body, so a table added to the type list without its own facts fails to build
// instead of being tested against wrong ones.
template <class Table>
Facts FactsOf();

// 29 types at 12 levels make the 348 rows.
template <>
Facts FactsOf<Config::Cure_poorConfig>() {
    return {348, Range(1, 29), {}, Join({1, 4, 5}, Range(21, 24)), {1, 2, 3, 5, 6, 7},
            "keshi01_03a,keshi01_03b,keshi01_03c", true, [](int32_t) -> const auto& {return P5;
}
};  // namespace
}
template <>
Facts FactsOf<Config::Cure_2ciyuanConfig>() {
    return {360, Range(1, 30), {}, Join({1, 4, 5}, Range(21, 25)), {1, 2, 3, 5, 6, 7},
            "keshi04_01a,keshi04_01b,keshi04_01c", true, [](int32_t) -> const auto& {return P2;
}
}
;
}
// Type 1 climbs a dearer ladder than the other types of this table.
template <>
Facts FactsOf<Config::Cure_bigheadConfig>() {
    return {336, Range(1, 28), {}, {1, 4, 5, 20, 21, 22}, {1, 2, 3, 5, 6, 7},
            "keshi05_01a,keshi05_01b,keshi05_01c", true,
            [](int32_t type) -> const auto& {return type == 1 ? P10 : P6;
}
}
;
}
// Type number 11 is not used, so 25 types at 12 levels make 300 rows. Keys run on without a gap:
// type 10 ends at key 120 and type 12 starts at 121.
template <>
Facts FactsOf<Config::Cure_frogConfig>() {
    return {300, Join(Range(1, 10), Range(12, 26)), {}, {1, 4, 5, 20, 21, 22}, {1, 2, 3, 5, 6, 7},
            "keshi06_02a,keshi06_02b,keshi06_02c", true, [](int32_t) -> const auto& {return P4;
}
}
;
}
// Number 14 is not used here, so type 15 follows type 13 directly, at key 13 * 12 + 1 = 157.
template <>
Facts FactsOf<Config::Cure_zombieConfig>() {
    return {216, Join(Range(1, 13), Range(15, 19)), {}, {1, 4, 5}, {1, 2, 3, 5, 6, 7},
            "keshi06_01a,keshi06_01b,keshi06_01c", true, [](int32_t) -> const auto& {return P3;
}
}
;
}
// The device column "1,2,4" must match no model in this table, which the cure device test relies
// on for the rooms that are not clinics.
template <>
Facts FactsOf<Config::Function_toolConfig>() {
    return {168, Range(1, 14), {}, {1, 6, 12}, {14, 15, 16}, "1,2,4", false,
            [](int32_t) -> const auto& {return P3;
}
}
;
}
// The one table with mixed heights: types 1 to 26 have 5 levels and types 27 to 30 have 12, which
// makes 26 * 5 + 4 * 12 = 178 rows. The ladder changes at the same border, because its length has
// to fit the number of levels.
template <>
Facts FactsOf<Config::Function_toiletConfig>() {
    return {178, Range(1, 30), Range(1, 26), {1, 5, 9, 13, 17, 21, 22, 23, 25}, {1, 6}, "8", false,
            [](int32_t type) -> const auto& {return type <= 26 ? P7 : P1;
}
}
;
}
// Three ladders are in use: one for type 16, one for types 17 and 18, and one for the remaining
// types.
template <>
Facts FactsOf<Config::Function_securityConfig>() {
    return {240, Range(1, 20), {}, Join({1, 4, 5}, Join(Range(7, 12), {17, 18})), {1, 2, 3, 4, 5, 6}, "1",
            false,
            [](int32_t type) -> const auto& {return type == 16                   ? P9
                                                    : (type == 17 || type == 18) ? P10
                                                                                 : P8;
}
}
;
}

template <class Table>
class CureFurnitureFamilyTest : public ::testing::Test {
  protected:
    // An emptied table is not refilled by getInstace, so without this step the tests that follow
    // the emptying one would find no rows.
    void TearDown() override { Table::DestroyInstanceForTests(); }

    // The tests call this through this->, which C++ requires because the base class depends on the
    // template parameter.
    static int32_t TopLevelOf(const Facts& facts, int32_t type) {
        return Has(facts.fiveLevelTypes, type) ? 5 : 12;
    }
};

using FurnitureTables =
    ::testing::Types<Config::Cure_poorConfig, Config::Cure_2ciyuanConfig, Config::Cure_bigheadConfig,
                     Config::Cure_frogConfig, Config::Cure_zombieConfig, Config::Function_toolConfig,
                     Config::Function_toiletConfig, Config::Function_securityConfig>;
// Runs every typed test below once per listed table. A new table needs an entry in the list and
// its own FactsOf.
TYPED_TEST_SUITE(CureFurnitureFamilyTest, FurnitureTables);

TYPED_TEST(CureFurnitureFamilyTest, KeysRunFromOneInTypeThenLevelOrder) {
    const Facts facts = FactsOf<TypeParam>();
    const auto& table = TypeParam::getInstace();
    ASSERT_EQ(table.GetRowNum(), facts.rowCount);
    ASSERT_EQ(table.AllData.Count(), facts.rowCount);

    const std::vector<std::string> keys = table.GetKeys();
    ASSERT_EQ(static_cast<int32_t>(keys.size()), facts.rowCount);
    // Counts along with the (type, level) pairs and is at once the expected key and, less one, the
    // position in the key list.
    int32_t key = 0;
    for (int32_t type : facts.types) {
        for (int32_t level = 1; level <= this->TopLevelOf(facts, type); ++level) {
            ++key;
            // Ends the test before the key list is read past its end, in case the facts describe
            // more pairs than there are rows.
            ASSERT_LE(key, facts.rowCount) << "more (type, level) pairs than rows";
            EXPECT_EQ(keys[key - 1], std::to_string(key)) << "keys are added in key order";
            const auto row = table.getCell(key);
            ASSERT_NE(row, nullptr) << "key " << key;
            EXPECT_EQ(row->type(), type) << "key " << key;
            EXPECT_EQ(row->level(), level) << "key " << key;
        }
    }
    // Catches the opposite case, rows left over after the last expected pair.
    EXPECT_EQ(key, facts.rowCount) << "every row is one type at one level";
}

TYPED_TEST(CureFurnitureFamilyTest, TypeKeepsItsTextsIconAndBonusKinds) {
    const Facts facts = FactsOf<TypeParam>();
    const Rows rows = RowsInKeyOrder<TypeParam>();
    std::set<int32_t> kindsUsed;
    for (const auto& row : rows) {
        const FurnitureDataCell* first = Find(rows, row->type(), 1);
        // The top level is the yardstick for the slots: a slot that is empty there must be empty
        // at every level, and a slot that is used there may be empty only at level 1. CosPlay type
        // 4 shows the second case, with no bonus at level 1 and three at level 2.
        const FurnitureDataCell* top = Find(rows, row->type(), this->TopLevelOf(facts, row->type()));
        SCOPED_TRACE("type " + std::to_string(row->type()) + " level " + std::to_string(row->level()));
        EXPECT_EQ(row->name(), first->name());
        EXPECT_EQ(row->desc01(), first->desc01());
        EXPECT_EQ(row->desc02(), first->desc02());
        EXPECT_EQ(row->img(), first->img());

        const int32_t kinds[] = {row->type01(), row->type02(), row->type03()};
        const float amounts[] = {row->mount01(), row->mount02(), row->mount03()};
        const int32_t topKinds[] = {top->type01(), top->type02(), top->type03()};
        for (int slot = 0; slot < 3; ++slot) {
            if (kinds[slot] == -1) {
                EXPECT_EQ(amounts[slot], -1.0f) << "an empty slot is -1, -1 (slot " << slot + 1 << ")";
                EXPECT_TRUE(row->level() == 1 || topKinds[slot] == -1)
                    << "only level 1 may leave a slot of the type empty (slot " << slot + 1 << ")";
            } else {
                EXPECT_EQ(kinds[slot], topKinds[slot])
                    << "a slot keeps its bonus kind (slot " << slot + 1 << ")";
                EXPECT_NE(amounts[slot], -1.0f) << "slot " << slot + 1;
                EXPECT_TRUE(slot == 0 || kinds[slot - 1] != -1) << "a used slot never follows an empty one";
                kindsUsed.insert(kinds[slot]);
            }
        }
    }
    // Compares both ways: a kind missing from the facts fails, and so does a listed kind that no
    // row uses.
    EXPECT_EQ(kindsUsed, facts.kinds);
}

TYPED_TEST(CureFurnitureFamilyTest, FreeFurnitureCostsNothingAndGivesNothingAtLevelOne) {
    const Facts facts = FactsOf<TypeParam>();
    const Rows rows = RowsInKeyOrder<TypeParam>();
    for (int32_t type : facts.types) {
        SCOPED_TRACE("type " + std::to_string(type));
        const FurnitureDataCell* first = Find(rows, type, 1);
        ASSERT_NE(first, nullptr);
        // Types that are not free only have to cost something. Whether they give a bonus at level
        // 1 is left open: CosPlay type 14 does for 300, while type 2 costs 1500 and does not.
        if (!Has(facts.freeTypes, type)) {
            EXPECT_GT(first->money(), 0.0f) << "only the furniture owned from the start costs 0";
            continue;
        }
        EXPECT_EQ(first->money(), 0.0f);
        EXPECT_EQ(first->type01(), -1);
        EXPECT_EQ(first->type02(), -1);
        EXPECT_EQ(first->type03(), -1);
    }
}

TYPED_TEST(CureFurnitureFamilyTest, UpgradePricesFollowTheTypesLadder) {
    const Facts facts = FactsOf<TypeParam>();
    const Rows rows = RowsInKeyOrder<TypeParam>();
    for (int32_t type : facts.types) {
        std::vector<float> prices;
        // Level 1 is left out because its price is that of the piece itself, 0 or more, and not a
        // step of the ladder.
        for (int32_t level = 2; level <= this->TopLevelOf(facts, type); ++level)
            prices.push_back(Find(rows, type, level)->money());
        // Comparing whole vectors also checks the length, so a missing or extra level fails here
        // too.
        EXPECT_EQ(prices, facts.priceLadder(type)) << "type " << type;
    }
}

TYPED_TEST(CureFurnitureFamilyTest, OnlyTheFirstThreeClinicTypesAreCureDevices) {
    const Facts facts = FactsOf<TypeParam>();
    const Rows rows = RowsInKeyOrder<TypeParam>();
    std::vector<std::string> deviceNames;
    // Splits the column at its commas; "1,2,4" gives three names and "8" gives one.
    std::stringstream list(facts.cureDevice);
    for (std::string entry; std::getline(list, entry, ',');)
        deviceNames.push_back(entry);

    // As the furniture index files them: a type whose model is a device name, once, in table order.
    std::vector<int32_t> deviceTypes;
    for (const auto& row : rows) {
        const bool isDevice = std::count(deviceNames.begin(), deviceNames.end(), row->model()) > 0;
        if (isDevice && !Has(deviceTypes, row->type())) deviceTypes.push_back(row->type());
        // The icon must appear on exactly the rows of clinic types 1 to 3, so this also fails when
        // another type carries it or a device lacks it.
        EXPECT_EQ(row->img() == "kq_lvup_main", facts.clinic && row->type() <= 3)
            << "type " << row->type() << " level " << row->level();
    }
    // Rooms that are not clinics stop here, because the checks below pair types 1 to 3 with three
    // device names.
    if (!facts.clinic) {
        EXPECT_TRUE(deviceTypes.empty());
        return;
    }
    ASSERT_EQ(deviceTypes, (std::vector<int32_t>{1, 2, 3}));
    for (int32_t type = 1; type <= 3; ++type)
        for (int32_t level = 1; level <= 12; ++level)
            EXPECT_EQ(Find(rows, type, level)->model(), deviceNames[static_cast<std::size_t>(type - 1)])
                << "a cure device keeps its scene name at every level (type " << type << " level " << level
                << ")";
}

TYPED_TEST(CureFurnitureFamilyTest, LevelOneModelsAreDistinct) {
    const Facts facts = FactsOf<TypeParam>();
    const Rows rows = RowsInKeyOrder<TypeParam>();
    std::set<std::string> models;
    // insert reports false for a model that is already in the set, which marks the second type
    // using it.
    for (int32_t type : facts.types)
        EXPECT_TRUE(models.insert(Find(rows, type, 1)->model()).second)
            << "type " << type << " shares its scene object with another type";
}

TYPED_TEST(CureFurnitureFamilyTest, LookupsMatchWholeKeysOnly) {
    const Facts facts = FactsOf<TypeParam>();
    const auto& table = TypeParam::getInstace();
    // Keys are compared as text, not read as numbers: "01" and " 1" would both parse to 1, yet
    // neither finds row 1.
    for (const std::string key : {"0", "01", " 1", "1 ", "-1", ""})
        EXPECT_EQ(table.getCell(key), nullptr) << '"' << key << '"';
    EXPECT_EQ(table.getCell(std::to_string(facts.rowCount + 1)), nullptr);
    EXPECT_EQ(table.getCell(facts.rowCount + 1), nullptr);
    EXPECT_EQ(table.getCell(0), nullptr);
    EXPECT_EQ(table.getCell(-1), nullptr);
    // Key 12 exists in all eight tables, the smallest having 168 rows, so the lookup by number and
    // the lookup by text can be compared on it.
    EXPECT_NE(table.getCell(12), nullptr);
    EXPECT_EQ(table.getCell(12), table.getCell("12"));
    EXPECT_EQ(table.getCell(facts.rowCount), table.getCell(std::to_string(facts.rowCount)));
}

TYPED_TEST(CureFurnitureFamilyTest, BuiltOnceAndEmptiedForGood) {
    const Facts facts = FactsOf<TypeParam>();
    auto& table = TypeParam::getInstace();
    // Taken before Clear, since afterwards the table no longer hands the row out.
    const auto held = table.getCell("1");
    EXPECT_EQ(&TypeParam::getInstace(), &table);
    EXPECT_EQ(TypeParam::getInstace().getCell("1"), held) << "a second getInstace builds no new rows";

    table.Clear();
    EXPECT_TRUE(table.GetKeys().empty());
    EXPECT_EQ(table.getCell("1"), nullptr);
    // The row number stays at its full value after Clear, although AllData then counts 0, so it
    // cannot be used to tell whether the table still holds rows.
    EXPECT_EQ(table.GetRowNum(), facts.rowCount);
    EXPECT_EQ(&TypeParam::getInstace(), &table);
    EXPECT_EQ(TypeParam::getInstace().AllData.Count(), 0) << "nothing refills an emptied table";
    // Guards the two reads that follow from a null row.
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->type(), 1) << "a row handed out before Clear stays readable";
    EXPECT_EQ(held->level(), 1);
}

}  // namespace
