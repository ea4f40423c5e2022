/*
 * Crosses every catalogue trophy with every level reward and adds one row per pair, numbering the
 * rows with a single running key.
 */
#include "data/tables/TrophyConfig.h"

#include <stdexcept>
#include <string>

#include "data/tables/TrophyCatalogue.h"

namespace Config {

void TrophyConfig::InitData() {
    namespace cat = TrophyCatalogue;
    int32_t key = 100;  // trophy n holds keys 80 + 20n .. 99 + 20n
    for (const cat::Trophy& trophy : cat::Trophies()) {
        const std::string nn = trophy.textNumber;
        const bool paysDiamonds = trophy.logic != cat::kNoDiamondTrophy;
        for (const cat::LevelReward& reward : cat::LevelRewards()) {
            // Proves that the running key agrees with the trophy's own number: trophy 1 level 1
            // gives 79 + 20 + 1 = 100, trophy 27 level 20 gives 639. A reordered catalogue
            // therefore throws instead of shifting keys.
            if (key != 79 + 20 * trophy.n + reward.level)
                throw std::logic_error("trophy catalogue out of step at trophy " + std::to_string(trophy.n));
            AddRow(
                std::to_string(key++),
                TrophyCell(trophy.name, "h_trophy_name_" + nn, "h_trophy_desc_" + nn, "h_trophy_bala_" + nn,
                           trophy.icon, static_cast<int32_t>(trophy.logic), static_cast<int32_t>(trophy.type),
                           reward.level, reward.rare, (*trophy.counts)[reward.level - 1], -1, -1,
                           reward.money, paysDiamonds ? reward.diamond : -1, -1));
        }
    }
}

}  // namespace Config
