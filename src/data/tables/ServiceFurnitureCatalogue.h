#pragma once
// The catalogue line of the reception, lounge and dean's office furniture tables: each bonus is written as
// a ladder of its amounts at levels 1 to 12, as the designers list them, and turned into a builder line.

#include <cstdint>
#include <span>
#include <vector>

#include "data/FurnitureDataCell.h"
#include "data/tables/FurnitureTableBuilder.h"
#include "hospital/PowerUpType.h"

namespace Config::ServiceFurniture {

using FurnitureTableBuilder::Bonus;
using FurnitureTableBuilder::Flat;
using FurnitureTableBuilder::Kept;
using FurnitureTableBuilder::Line;
using FurnitureTableBuilder::Numbered;
using FurnitureTableBuilder::Run;
using FurnitureTableBuilder::Texts;

// A level that has no bonus of the ladder's kind (kind and amount -1 in its row).
inline constexpr float none = -1;

// One bonus kind with its amounts at levels 1 to 12; only level 1 may be none.
struct Ladder {
    PowerUpType kind = PowerUpType::NULL_;
    std::span<const float> amounts;
};

constexpr Bonus AtLevel1(const Ladder& ladder) {
    if (ladder.kind == PowerUpType::NULL_ || ladder.amounts.front() == none) return {};
    return {ladder.kind, ladder.amounts.front()};
}

constexpr Run AboveLevel1(const Ladder& ladder) {
    if (ladder.kind == PowerUpType::NULL_) return {};
    return {ladder.kind, ladder.amounts.subspan(1)};
}

// A furniture type: its level-1 price, the prices of levels 2 to 12 and up to two bonus ladders.
constexpr Line Piece(int32_t type, Texts texts, FurnitureTableBuilder::Models models, float level1Price,
                     std::span<const float> prices, Ladder bonus01 = {}, Ladder bonus02 = {}) {
    return Line(type, texts, models,
                FurnitureTableBuilder::Paid(level1Price, AtLevel1(bonus01), AtLevel1(bonus02)), prices,
                AboveLevel1(bonus01), AboveLevel1(bonus02));
}

// Rows of `type` above `level` keep the model of `level`: a piece whose last look comes before its top
// level.
void KeepModelAbove(std::vector<FurnitureDataCell>& rows, int32_t type, int32_t level);

}  // namespace Config::ServiceFurniture
