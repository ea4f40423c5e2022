/*
 * Turns catalogue lines into furniture rows: the slots of each line are checked in order, split
 * into a level-1 bonus and the amounts of the later levels, and passed to FurnitureTableBuilder. A
 * line that breaks a rule throws before BuildRows is called, so no partial result comes back. The
 * message names the furniture type at fault.
 */
#include "data/tables/ClinicFurnitureLadders.h"

#include <stdexcept>
#include <string>

namespace Config::ClinicFurniture {
namespace {

namespace builder = FurnitureTableBuilder;

[[noreturn]] void Fail(const Line& line, const std::string& what) {
    throw std::logic_error("furniture catalogue: type " + std::to_string(line.type) + ": " + what);
}

void CheckSlot(const Line& line, const Slot& slot, bool& seenEmpty) {
    if (slot.ladder == nullptr) {
        seenEmpty = true;
        return;
    }
    if (seenEmpty) Fail(line, "a bonus slot follows an empty one");
    if (slot.kind != slot.ladder->kind) Fail(line, "bonus kind differs from its ladder's");
    // Prices start at level 2 and amounts at level 1, hence the extra one: the 11 prices of P2
    // need 12 amounts. Passing this also means the ladder is not empty, which front() below and
    // subspan(1) in LaterLevels rely on.
    if (slot.ladder->amounts.size() != line.prices.size() + 1)
        Fail(line, "bonus ladder and price ladder have different top levels");
    if (!slot.fromLevel2 && slot.ladder->amounts.front() == none)
        Fail(line, "a ladder without a level-1 amount is used from level 1");
}

builder::Bonus Level1Bonus(const Slot& slot) {
    if (slot.ladder == nullptr || slot.fromLevel2) return {};
    return {slot.kind, slot.ladder->amounts.front()};
}

// Does not look at fromLevel2, because both kinds of slot give their bonus from level 2 on; only
// Level1Bonus tells them apart.
builder::Run LaterLevels(const Slot& slot) {
    if (slot.ladder == nullptr) return {};
    return {slot.kind, slot.ladder->amounts.subspan(1)};
}

builder::Line ToBuilderLine(const Line& line) {
    bool seenEmpty = false;
    CheckSlot(line, line.slot01, seenEmpty);
    CheckSlot(line, line.slot02, seenEmpty);
    CheckSlot(line, line.slot03, seenEmpty);
    const builder::Level1 level1{line.buyPrice, Level1Bonus(line.slot01), Level1Bonus(line.slot02),
                                 Level1Bonus(line.slot03)};
    return builder::Line(line.type, line.texts, line.models, level1, line.prices, LaterLevels(line.slot01),
                         LaterLevels(line.slot02), LaterLevels(line.slot03));
}

}  // namespace

std::vector<FurnitureDataCell> BuildLadderRows(std::span<const Line> catalogue) {
    std::vector<builder::Line> lines;
    lines.reserve(catalogue.size());
    for (const Line& line : catalogue)
        lines.push_back(ToBuilderLine(line));
    return builder::BuildRows(lines);
}

}  // namespace Config::ClinicFurniture
