/*
 * Expands furniture catalogues into flat rows, one per type and level. BuildRows checks the three
 * bonus runs of a line, then adds the level-1 row from the line's own Level1 values and the higher
 * levels from its ladders. The ladders start at level 2, so level n reads index n - 2.
 */
#include "data/tables/FurnitureTableBuilder.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace Config::FurnitureTableBuilder {
namespace {

// With base "yizi02", Numbered gives "yizi02_02" at level 2 and "yizi02_12" at level 12.
std::string ModelAt(const Models& models, int32_t level) {
    if (level == 1 || models.rule == ModelRule::Kept) return models.level1;
    if (models.rule == ModelRule::Fixed) return models.later;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d", static_cast<int>(level));
    return std::string(models.later) + suffix;
}

int32_t KindAt(const Run& run) {
    return static_cast<int32_t>(run.kind);
}

// An unused run has no amounts, so -1 has to be returned before the span is indexed.
float AmountAt(const Run& run, int32_t level) {
    return run.kind == PowerUpType::NULL_ ? -1.0f : run.amounts[static_cast<std::size_t>(level - 2)];
}

void CheckRun(const Line& line, const Run& run) {
    const bool used = run.kind != PowerUpType::NULL_;
    // LevelRow reads prices and amounts with the same index and no bounds check, so a used run
    // needs one amount per price. An unused run must be empty.
    if (used ? run.amounts.size() != line.prices.size() : !run.amounts.empty())
        throw std::logic_error("furniture catalogue: bonus run of type " + std::to_string(line.type) +
                               " does not match its price ladder");
}

FurnitureDataCell Level1Row(const Line& line) {
    const Level1& l1 = line.level1;
    return FurnitureDataCell(line.type, 1, line.texts.img, line.models.level1, line.texts.name,
                             line.texts.desc01, line.texts.desc02, static_cast<int32_t>(l1.bonus01.kind),
                             l1.bonus01.amount, static_cast<int32_t>(l1.bonus02.kind), l1.bonus02.amount,
                             static_cast<int32_t>(l1.bonus03.kind), l1.bonus03.amount, l1.price);
}

FurnitureDataCell LevelRow(const Line& line, int32_t level) {
    return FurnitureDataCell(line.type, level, line.texts.img, ModelAt(line.models, level), line.texts.name,
                             line.texts.desc01, line.texts.desc02, KindAt(line.run01),
                             AmountAt(line.run01, level), KindAt(line.run02), AmountAt(line.run02, level),
                             KindAt(line.run03), AmountAt(line.run03, level),
                             line.prices[static_cast<std::size_t>(level - 2)]);
}

}  // namespace

std::vector<FurnitureDataCell> BuildRows(std::span<const Line> catalogue) {
    std::vector<FurnitureDataCell> rows;
    for (const Line& line : catalogue) {
        CheckRun(line, line.run01);
        CheckRun(line, line.run02);
        CheckRun(line, line.run03);
        rows.push_back(Level1Row(line));
        // Level 1 has no entry in the ladder: 11 prices make 12 levels, and an empty ladder leaves
        // the level-1 row alone.
        const auto topLevel = static_cast<int32_t>(line.prices.size()) + 1;
        for (int32_t level = 2; level <= topLevel; ++level)
            rows.push_back(LevelRow(line, level));
    }
    return rows;
}

}  // namespace Config::FurnitureTableBuilder
