#pragma once
// Helpers shared by the clinic and income-room furniture table tests: bonus pairs, rows in key order, lookups
// by type and level, bonus sums taken the way the room totals take them (float sums in key order), and the
// checks every furniture table gets the same way.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/FurnitureDataCell.h"
#include "hospital/PowerUpType.h"

namespace furniture_test {

// One bonus pair of an expected row; the default is "no bonus".
struct Bonus {
    PowerUpType kind = PowerUpType::NULL_;
    float amount = -1;
};

// Each expected row against the table's row under its key; `ExpectRow` is the one beside `Want`.
template <class Table, class Want>
void ExpectRowsUnderTheirKeys(const std::vector<Want>& rows) {
    const Table& table = Table::getInstace();
    for (const Want& want : rows)
        ExpectRow(table.getCell(want.key).get(), want);
}

using Rows = std::vector<std::shared_ptr<const FurnitureDataCell>>;

// Every row of a table, looked up by the keys "1" to its row count.
template <class Table>
Rows RowsInKeyOrder() {
    const Table& table = Table::getInstace();
    Rows rows;
    for (int32_t key = 1; key <= table.GetRowNum(); ++key)
        rows.push_back(table.getCell(key));
    return rows;
}

// A table's rows in key order, with the table dropped after each test.
template <class Table>
class RowsFixture : public ::testing::Test {
  protected:
    void TearDown() override { Table::DestroyInstanceForTests(); }
    const Rows rows = RowsInKeyOrder<Table>();
};

inline const FurnitureDataCell* Find(const Rows& rows, int32_t type, int32_t level) {
    for (const auto& row : rows)
        if (row && row->type() == type && row->level() == level) return row.get();
    return nullptr;
}

using Totals = std::map<int32_t, float>;  // bonus kind -> sum

inline void AddBonuses(Totals& totals, const FurnitureDataCell& row) {
    if (row.type01() > 0) totals[row.type01()] += row.mount01();
    if (row.type02() > 0) totals[row.type02()] += row.mount02();
    if (row.type03() > 0) totals[row.type03()] += row.mount03();
}

// What one piece of a type at a level gives its room.
inline Totals PieceTotals(const Rows& rows, int32_t type, int32_t level) {
    Totals totals;
    for (const auto& row : rows)
        if (row && row->type() == type && row->level() <= level) AddBonuses(totals, *row);
    return totals;
}

inline float Of(const Totals& totals, PowerUpType kind) {
    const auto found = totals.find(static_cast<int32_t>(kind));
    return found == totals.end() ? 0.0f : found->second;
}

// Clear empties the table for the rest of the run; GetKeys hands out a copy each time, and the row count
// and the instance stay.
template <class Table>
void ExpectClearEmptiesTheTable(int32_t rowCount) {
    Table& table = Table::getInstace();
    std::vector<std::string> keys = table.GetKeys();
    keys.clear();
    EXPECT_EQ(table.GetKeys().size(), static_cast<std::size_t>(rowCount)) << "each call gives a new list";
    EXPECT_EQ(&Table::getInstace(), &table);

    table.Clear();
    EXPECT_TRUE(table.GetKeys().empty());
    EXPECT_EQ(table.getCell("1"), nullptr);
    EXPECT_EQ(table.GetRowNum(), rowCount);
    EXPECT_EQ(&Table::getInstace(), &table);
    EXPECT_EQ(Table::getInstace().AllData.Count(), 0) << "nothing refills the table";
}

}  // namespace furniture_test
