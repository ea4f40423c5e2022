/*
 * Joins the catalogue tables into one StaffCell row per chain and level, then adds the single
 * cards. The small helpers each settle one cell for a given level: the bonus pair, the sexType,
 * the desc02 and the id. Levels count from 1 throughout and are turned into array indexes only at
 * the point of use.
 */
#include "data/tables/StaffConfig.h"

#include <stdexcept>
#include <string>

#include "data/tables/StaffCatalogue.h"

namespace Config {
namespace {

namespace cat = StaffCatalogue;

constexpr int32_t kHospital = 1;
constexpr int32_t kNoItem = -1;

// One bonus as a row stores it: the kind number and its amount, side by side.
struct Pair {
    int32_t kind;
    float mount;
};

// No bonus at a level is kind -1 with amount -1.
Pair PairAt(const cat::BonusRule& rule, int32_t level) {
    // Expects a level from 1 to kLevels; level 1 is index 0.
    const auto& amount = rule.amounts[level - 1];
    // Both tests are needed: None has no kind, while a rule that starts at level 2 has a kind but
    // no amount at level 1.
    if (rule.kind < 0 || !amount) return {-1, -1.0f};
    return {rule.kind, *amount};
}

int32_t SexTypeAt(const cat::Character& character, int32_t level) {
    // A linear search is enough for a list this short.
    for (const auto& e : cat::SexTypeExceptions())
        if (e.chain == character.chain && e.level == level) return e.sexType;
    return character.sexType;
}

const char* Desc02At(const cat::ChainBonus& bonus, int32_t level) {
    for (const auto& e : cat::Desc02Exceptions())
        if (e.chain == bonus.chain && level >= e.firstLevel && level <= e.lastLevel) return e.desc02;
    return bonus.desc02;
}

// Chain n holds the ids 90 + 10n .. 99 + 10n.
int32_t StaffId(int32_t chain, int32_t level) {
    // Chain 1 level 1 is 89 + 10 + 1 = 100, and chain 55 level 10 is 89 + 550 + 10 = 649. Ten
    // levels per chain is what keeps the ids of neighbouring chains apart.
    return 89 + 10 * chain + level;
}

}  // namespace

void StaffConfig::InitData() {
    const auto characters = cat::Characters();
    const auto bonuses = cat::ChainBonuses();
    for (const cat::Department& department : cat::Departments()) {
        for (int32_t chain = department.firstChain; chain <= department.lastChain; ++chain) {
            const cat::Character& who = characters[chain - 1];
            const cat::ChainBonus& bonus = bonuses[chain - 1];
            // Stops the load if a table row was moved, dropped or numbered wrongly, since the row
            // would otherwise mix one chain's person with another's bonuses or prices.
            if (who.chain != chain || bonus.chain != chain || who.department != department.department)
                throw std::logic_error("staff catalogue out of step at chain " + std::to_string(chain));
            for (int32_t level = 1; level <= cat::kLevels; ++level) {
                const Pair p1 = PairAt(bonus.bonus1, level);
                const Pair p2 = PairAt(bonus.bonus2, level);
                const Pair p3 = PairAt(bonus.bonus3, level);
                // The ladder starts at level 2, hence level - 2; level 1 must not reach it. Chain
                // 2 costs 150 at level 1, then 300 and 1500.
                const float money = level == 1 ? bonus.level1Money : department.ladder->money[level - 2];
                const int32_t diamond = level == 1 ? -1 : department.ladder->diamond[level - 2];
                AddRow(std::to_string(StaffId(chain, level)),
                       StaffCell(kHospital, static_cast<int32_t>(who.department),
                                 static_cast<int32_t>(who.roletype), who.type, level, who.img, who.model,
                                 who.name, who.desc01, Desc02At(bonus, level), SexTypeAt(who, level), p1.kind,
                                 p1.mount, p2.kind, p2.mount, p3.kind, p3.mount, money, diamond, kNoItem));
            }
        }
    }
    // Single cards are written as type 1, level 1, with no bonuses, money 0 and no diamond price.
    for (const cat::SingleCard& card : cat::SingleCards()) {
        AddRow(
            std::to_string(card.key),
            StaffCell(kHospital, static_cast<int32_t>(card.department), static_cast<int32_t>(card.roletype),
                      1, 1, card.img, card.model, card.name, card.desc01, card.desc02, card.sexType, -1,
                      -1.0f, -1, -1.0f, -1, -1.0f, 0.0f, -1, kNoItem));
    }
}

}  // namespace Config
