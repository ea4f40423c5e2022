/*
 * Checks the unit-suffix table that one shared UnitsConfig instance serves, by key list, by row
 * number and by text key. Two helpers read the shared instance, and the tests pin sample suffixes
 * and then sweep rows 0 to 784 for pattern and order. The fixture at the end empties that
 * instance, so it destroys it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "data/tables/UnitsConfig.h"

namespace {

using Config::UnitsConfig;

const UnitsConfig& Table() {
    return UnitsConfig::getInstace();
}

// Dereferences the cell unchecked, so the row must be within 0 to 784.
std::string UnitOf(int32_t row) {
    return Table().getCell(row)->unit();
}

TEST(UnitsConfigTest, KeysAndLookups) {
    // Keys are expected in numeric order, so "2" comes before "10", unlike a sort of the strings.
    std::vector<std::string> expected;
    for (int32_t row = 0; row <= 784; ++row)
        expected.push_back(std::to_string(row));
    EXPECT_EQ(Table().GetKeys(), expected);
    EXPECT_EQ(Table().GetRowNum(), 785);
    EXPECT_EQ(&UnitsConfig::getInstace(), &Table());
    ASSERT_NE(Table().getCell(0), nullptr) << "row 0 exists and has no suffix";
    EXPECT_EQ(UnitOf(0), "");
    EXPECT_EQ(Table().getCell(14), Table().getCell("14"));
    EXPECT_EQ(Table().getCell(785), nullptr);
    EXPECT_EQ(Table().getCell(-1), nullptr);
    // Text keys match exactly and are not parsed as numbers: "01" does not find row 1.
    for (const char* key : {"01", "007", "", " 1"})
        EXPECT_EQ(Table().getCell(key), nullptr) << "'" << key << "'";
}

TEST(UnitsConfigTest, Suffixes) {
    // Two-letter rows count in base 26 from row 5: row 431 is 426 = 16 * 26 + 10, giving "qk".
    // Three-letter rows start at 681, 26 to each doubled letter, so 707 is "bba".
    const struct {
        int32_t row;
        const char* unit;
    } cases[] = {
        {1, "K"},     {2, "M"},     {3, "B"},     {4, "T"},     {5, "aa"},    {6, "ab"},    {14, "aj"},
        {30, "az"},   {31, "ba"},   {431, "qk"},  {680, "zz"},  {681, "aaa"}, {706, "aaz"}, {707, "bba"},
        {732, "bbz"}, {733, "cca"}, {758, "ccz"}, {759, "dda"}, {783, "ddy"}, {784, "ddz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitOf(c.row), c.unit) << "row " << c.row;
}

TEST(UnitsConfigTest, EverySuffixIsLettersOnlyDistinctAndInOrder) {
    std::set<std::string> seen;
    for (int32_t row = 0; row <= 784; ++row) {
        const std::string unit = UnitOf(row);
        EXPECT_TRUE(seen.insert(unit).second) << "row " << row << " repeats " << unit;
        const size_t length = row == 0 ? 0 : row <= 4 ? 1 : row <= 680 ? 2 : 3;
        EXPECT_EQ(unit.size(), length) << "row " << row;
        const bool upper = row <= 4;
        EXPECT_TRUE(
            std::all_of(unit.begin(), unit.end(),
                        [upper](unsigned char ch) { return upper ? std::isupper(ch) : std::islower(ch); }))
            << "row " << row << " " << unit;
        // Rows 1 to 4 run K, M, B, T, which is not alphabetical, so comparing starts at row 6. The
        // length test skips row 681, where "aaa" would sort before "zz".
        if (row > 5 && length == UnitOf(row - 1).size()) {
            EXPECT_LT(UnitOf(row - 1), unit) << "row " << row;
        }
        if (length == 3) {
            EXPECT_EQ(unit[0], unit[1]) << "row " << row << " starts with a doubled letter";
        }
    }
}

class UnitsConfigClearTest : public ::testing::Test {
  protected:
    // Without this, a later test in the same process would get the emptied instance, since
    // getInstace does not refill it.
    void TearDown() override { UnitsConfig::DestroyInstanceForTests(); }
};

TEST_F(UnitsConfigClearTest, ClearEmptiesTheTableForGood) {
    UnitsConfig& table = UnitsConfig::getInstace();
    table.Clear();
    EXPECT_TRUE(table.GetKeys().empty());
    // The row count stays at 785 after Clear, so it does not tell whether cells are present.
    EXPECT_EQ(table.GetRowNum(), 785);
    EXPECT_EQ(table.getCell(0), nullptr);
    EXPECT_EQ(&UnitsConfig::getInstace(), &table);
}

}  // namespace
