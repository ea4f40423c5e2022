#pragma once
// Shared helpers of the income-room furniture table tests: rows in key order, expected rows, and bonus
// sums taken the way the room totals take them (float sums in key order, levels 1 to L).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/FurnitureDataCell.h"
#include "data/tables/FurnitureTestSupport.h"
#include "hospital/PowerUpType.h"

namespace income_test {

using furniture_test::AddBonuses;
using furniture_test::Bonus;
using furniture_test::ExpectClearEmptiesTheTable;
using furniture_test::Find;
using furniture_test::Of;
using furniture_test::PieceTotals;
using furniture_test::Rows;
using furniture_test::RowsFixture;
using furniture_test::RowsInKeyOrder;
using furniture_test::Totals;

// An expected row; the third bonus pair is -1, -1 in every income-room row.
struct Expected {
    std::string key;
    int32_t type;
    int32_t level;
    std::string img;
    std::string model;
    std::string name;
    std::string desc01;
    std::string desc02;
    Bonus bonus01;
    Bonus bonus02;
    float money;
};

inline void ExpectRow(const FurnitureDataCell* row, const Expected& want) {
    SCOPED_TRACE("row \"" + want.key + "\"");
    ASSERT_NE(row, nullptr) << "no row under the key";
    EXPECT_EQ(row->type(), want.type);
    EXPECT_EQ(row->level(), want.level);
    EXPECT_EQ(row->img(), want.img);
    EXPECT_EQ(row->model(), want.model);
    EXPECT_EQ(row->name(), want.name);
    EXPECT_EQ(row->desc01(), want.desc01);
    EXPECT_EQ(row->desc02(), want.desc02);
    EXPECT_EQ(row->type01(), static_cast<int32_t>(want.bonus01.kind));
    EXPECT_EQ(row->mount01(), want.bonus01.amount);
    EXPECT_EQ(row->type02(), static_cast<int32_t>(want.bonus02.kind));
    EXPECT_EQ(row->mount02(), want.bonus02.amount);
    EXPECT_EQ(row->type03(), -1);
    EXPECT_EQ(row->mount03(), -1.0f);
    EXPECT_EQ(row->money(), want.money);
}

template <class Table>
void ExpectRows(const std::vector<Expected>& rows) {
    furniture_test::ExpectRowsUnderTheirKeys<Table>(rows);
}

inline int32_t TopLevel(const Rows& rows, int32_t type) {
    int32_t top = 0;
    for (const auto& row : rows)
        if (row && row->type() == type && row->level() > top) top = row->level();
    return top;
}

// What the room's furniture gives with every piece at its top level.
inline Totals RoomTotals(const Rows& rows) {
    Totals totals;
    for (const auto& row : rows)
        if (row) AddBonuses(totals, *row);
    return totals;
}

// One quoted sum: a piece of `type` at `level` gives `amount` of `kind`.
struct PieceSum {
    int32_t type;
    int32_t level;
    PowerUpType kind;
    float amount;
};

// Speed sums are quoted as decimals; the float sums come out within rounding of them.
inline constexpr float kSumTolerance = 1e-4f;

inline void ExpectPieceSums(const Rows& rows, const std::vector<PieceSum>& sums) {
    for (const PieceSum& sum : sums) {
        const Totals totals = PieceTotals(rows, sum.type, sum.level);
        EXPECT_NEAR(Of(totals, sum.kind), sum.amount, kSumTolerance)
            << "type " << sum.type << " at level " << sum.level << ", bonus " << engine::ToString(sum.kind);
    }
}

// Like types: their rows of levels 2 and up agree in every column but the type (and, where each keeps
// a model of its own, the model).
inline void ExpectLikeTypes(const Rows& rows, const std::vector<int32_t>& types, bool sharedModels) {
    const int32_t first = types.front();
    for (int32_t type : types) {
        ASSERT_EQ(TopLevel(rows, type), TopLevel(rows, first)) << "type " << type;
        for (int32_t level = 2; level <= TopLevel(rows, first); ++level) {
            const FurnitureDataCell& a = *Find(rows, first, level);
            const FurnitureDataCell& b = *Find(rows, type, level);
            SCOPED_TRACE("type " + std::to_string(type) + " against type " + std::to_string(first) +
                         " at level " + std::to_string(level));
            EXPECT_EQ(b.img(), a.img());
            if (sharedModels) {
                EXPECT_EQ(b.model(), a.model());
            }
            EXPECT_EQ(b.name(), a.name());
            EXPECT_EQ(b.desc01(), a.desc01());
            EXPECT_EQ(b.desc02(), a.desc02());
            EXPECT_EQ(b.type01(), a.type01());
            EXPECT_EQ(b.mount01(), a.mount01());
            EXPECT_EQ(b.type02(), a.type02());
            EXPECT_EQ(b.mount02(), a.mount02());
            EXPECT_EQ(b.money(), a.money());
        }
    }
}

// The ladder every income room's twelve-level prices follow from the paid level-1 price:
// x2 at levels 2 to 5, x1.7 at 6 to 8, x1.5 at 9 to 11, x2 at 12.
inline std::vector<float> DoublingLadder(float base) {
    static constexpr double kFactors[] = {2, 2, 2, 2, 1.7, 1.7, 1.7, 1.5, 1.5, 1.5, 2};
    std::vector<float> prices{base};
    double price = base;
    for (double factor : kFactors) {
        price *= factor;
        prices.push_back(static_cast<float>(price));
    }
    return prices;
}

// base + "_" + the level in two digits: the model of a numbered level.
inline std::string LevelModel(const std::string& base, int32_t level) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "_%02d", static_cast<int>(level));
    return base + suffix;
}

// The prices of levels 1 to the top level of a type.
inline std::vector<float> PricesOf(const Rows& rows, int32_t type) {
    std::vector<float> prices;
    for (int32_t level = 1; level <= TopLevel(rows, type); ++level)
        prices.push_back(Find(rows, type, level)->money());
    return prices;
}

}  // namespace income_test
