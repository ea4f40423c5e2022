#pragma once
// Shared helpers of the clinic, tool-room, toilet and security-room furniture table tests: expected rows,
// rows in key order, and bonus sums taken the way the room totals take them (float sums in key order).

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

namespace clinic_test {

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
    Bonus bonus03;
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
    EXPECT_EQ(row->type03(), static_cast<int32_t>(want.bonus03.kind));
    EXPECT_EQ(row->mount03(), want.bonus03.amount);
    EXPECT_EQ(row->money(), want.money);
}

template <class Table>
void ExpectRows(const std::vector<Expected>& rows) {
    furniture_test::ExpectRowsUnderTheirKeys<Table>(rows);
}

// What the room's furniture gives with every piece at `level` or its top level, whichever is lower (every
// piece at its top level when `level` is 0).
inline Totals RoomTotals(const Rows& rows, int32_t level = 0) {
    Totals totals;
    for (const auto& row : rows)
        if (row && (level == 0 || row->level() <= level)) AddBonuses(totals, *row);
    return totals;
}

// `value` written with as many significant digits as `quoted` has: the single-precision sums are quoted as
// the float rounded to some number of digits (seven, or as many as tell it from its neighbours).
inline std::string AsQuoted(float value, const std::string& quoted) {
    int digits = 0;
    bool leading = true;
    for (char c : quoted) {
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.*g", digits == 0 ? 1 : digits, static_cast<double>(value));
    return text;
}

// How a quoted sum is compared: as the single-precision sum printed to the quoted digits, or as a decimal
// within float rounding.
enum class Quoted { Float, Decimal };

inline void ExpectSum(float sum, const std::string& quoted, Quoted how, const std::string& what) {
    if (how == Quoted::Float) {
        EXPECT_EQ(AsQuoted(sum, quoted), quoted) << what;
    } else {
        EXPECT_NEAR(sum, std::stod(quoted), 1e-4) << what;
    }
}

// One quoted sum: a piece of `type` at `level` gives `quoted` of `kind`.
struct PieceSum {
    int32_t type;
    int32_t level;
    PowerUpType kind;
    std::string quoted;
};

inline void ExpectPieceSums(const Rows& rows, const std::vector<PieceSum>& sums, Quoted how) {
    for (const PieceSum& sum : sums)
        ExpectSum(Of(PieceTotals(rows, sum.type, sum.level), sum.kind), sum.quoted, how,
                  "type " + std::to_string(sum.type) + " at level " + std::to_string(sum.level) + ", bonus " +
                      std::string(engine::ToString(sum.kind)));
}

// One quoted room total: `kind` summed over the rows in key order.
struct KindSum {
    PowerUpType kind;
    std::string quoted;
};

inline void ExpectRoomSums(const Totals& totals, const std::vector<KindSum>& sums, Quoted how) {
    for (const KindSum& sum : sums)
        ExpectSum(Of(totals, sum.kind), sum.quoted, how,
                  "room total of " + std::string(engine::ToString(sum.kind)));
}

// The level-1 prices (buy prices) of the listed types, in that order.
inline std::vector<float> BuyPrices(const Rows& rows, const std::vector<int32_t>& types) {
    std::vector<float> prices;
    for (int32_t type : types)
        prices.push_back(Find(rows, type, 1) ? Find(rows, type, 1)->money() : -1.0f);
    return prices;
}

// The prices of levels 2 to 12 of a stepped ladder: from the level-3 price, x2, x2, x1.7 three times, x1.5
// three times, x2, each the exact product rounded down (worked in integers: no float error creeps in).
inline std::vector<float> Stepped(int64_t level2, int64_t level3) {
    struct Factor {
        int64_t num, den;
    };
    static constexpr Factor kFactors[] = {{2, 1}, {2, 1}, {17, 10}, {17, 10}, {17, 10},
                                          {3, 2}, {3, 2}, {3, 2},   {2, 1}};
    std::vector<float> prices{static_cast<float>(level2), static_cast<float>(level3)};
    int64_t num = level3, den = 1;
    for (const Factor& f : kFactors) {
        num *= f.num;
        den *= f.den;
        prices.push_back(static_cast<float>(num / den));
    }
    return prices;
}

// The prices of levels 2 to `top` of a doubling ladder.
inline std::vector<float> Doubling(int64_t level2, int64_t level3, int32_t top) {
    std::vector<float> prices{static_cast<float>(level2)};
    for (int64_t price = level3; static_cast<int32_t>(prices.size()) < top - 1; price *= 2)
        prices.push_back(static_cast<float>(price));
    return prices;
}

}  // namespace clinic_test
