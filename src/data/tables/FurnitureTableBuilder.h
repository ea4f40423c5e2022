#pragma once
// Builds the rows of a furniture level table from its catalogue: one line per furniture type with its
// texts, its models, its level-1 row, the prices of the levels above and up to three bonus runs.
// Rows come out type by type and, within a type, level by level: the order in which the table keys them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/FurnitureDataCell.h"
#include "hospital/PowerUpType.h"

namespace Config::FurnitureTableBuilder {

// The language keys and icon that every row of a type shares.
struct Texts {
    const char* name;
    const char* desc01;
    const char* desc02;
    const char* img;
};

enum class ModelRule {
    Kept,      // the level-1 model at every level
    Numbered,  // levels 2 and up: base + "_" + the level in two digits
    Fixed,     // levels 2 and up: one other model
};

struct Models {
    const char* level1;
    const char* later;
    ModelRule rule;
};

constexpr Models Kept(const char* model) {
    return {model, model, ModelRule::Kept};
}
constexpr Models Numbered(const char* level1, const char* base) {
    return {level1, base, ModelRule::Numbered};
}
constexpr Models Fixed(const char* level1, const char* later) {
    return {level1, later, ModelRule::Fixed};
}

// One bonus cell pair; the default is "no bonus" (-1, -1).
struct Bonus {
    PowerUpType kind = PowerUpType::NULL_;
    float amount = -1;
};

struct Level1 {
    float price = 0;
    Bonus bonus01;
    Bonus bonus02;
    Bonus bonus03;
};

// A piece that stands in its room from the start: no price, no bonus.
inline constexpr Level1 kFree{};

constexpr Level1 Paid(float price, Bonus bonus01 = {}, Bonus bonus02 = {}, Bonus bonus03 = {}) {
    return {price, bonus01, bonus02, bonus03};
}

// The amounts of one bonus kind at levels 2 to the top level; an unused run has no kind and no amounts.
struct Run {
    PowerUpType kind = PowerUpType::NULL_;
    std::span<const float> amounts;
};

// A catalogue line: unused runs may be left out.
struct Line {
    constexpr Line(int32_t type, Texts texts, Models models, Level1 level1, std::span<const float> prices,
                   Run run01 = {}, Run run02 = {}, Run run03 = {})
        : type(type),
          texts(texts),
          models(models),
          level1(level1),
          prices(prices),
          run01(run01),
          run02(run02),
          run03(run03) {}

    int32_t type;
    Texts texts;
    Models models;
    Level1 level1;
    std::span<const float> prices;  // levels 2 to the top level
    Run run01;
    Run run02;
    Run run03;
};

// The same amount at each of N levels.
template <std::size_t N>
constexpr std::array<float, N> Flat(float amount) {
    std::array<float, N> run{};
    run.fill(amount);
    return run;
}

// Throws std::logic_error when a run's length differs from the line's price ladder.
std::vector<FurnitureDataCell> BuildRows(std::span<const Line> catalogue);

// A table's own row class from the shared schema.
template <class Cell>
Cell ToCell(const FurnitureDataCell& row) {
    return Cell(row.type(), row.level(), row.img(), row.model(), row.name(), row.desc01(), row.desc02(),
                row.type01(), row.mount01(), row.type02(), row.mount02(), row.type03(), row.mount03(),
                row.money());
}

}  // namespace Config::FurnitureTableBuilder
