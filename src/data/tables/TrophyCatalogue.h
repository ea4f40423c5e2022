#pragma once
// The trophy catalogue the trophy rows are generated from: the 27 trophies in table order with their
// count ladders, and the rarity and reward of each of the 20 levels.

#include <array>
#include <cstdint>
#include <span>

#include "hospital/DepartmentType.h"
#include "progression/TrophyType.h"

namespace Config::TrophyCatalogue {

inline constexpr int32_t kLevels = 20;

using CountLadder = std::array<int32_t, kLevels>;

struct Trophy {
    int32_t n;
    TrophyType logic;
    DepartmentType type;
    const char* textNumber;  // NN of h_trophy_name_NN, h_trophy_desc_NN, h_trophy_bala_NN
    const char* icon;
    const CountLadder* counts;
    const char* name;  // designer note
};

struct LevelReward {
    int32_t level;
    int32_t rare;
    int32_t money;
    int32_t diamond;
};

// The one trophy that pays no diamonds at any level.
inline constexpr TrophyType kNoDiamondTrophy = TrophyType::EmployNurse;

std::span<const Trophy> Trophies();
std::span<const LevelReward> LevelRewards();

}  // namespace Config::TrophyCatalogue
