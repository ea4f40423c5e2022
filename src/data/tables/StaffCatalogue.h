#pragma once
// The staff catalogue the staff cards are generated from: departments with their price ladders, each
// level chain's character and its bonus rules, the single cards and the few cards that break a rule.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "characters/RoleType.h"
#include "hospital/DepartmentType.h"

namespace Config::StaffCatalogue {

inline constexpr int32_t kLevels = 10;

// Amount of one bonus column at levels 1..10; none where the level adds nothing.
using LevelAmounts = std::array<std::optional<float>, kLevels>;

struct BonusRule {
    int32_t kind = -1;  // a PowerUpType number (36 has no member); -1 for no bonus
    LevelAmounts amounts{};
};

// What reaching levels 2..10 costs; -1 for no price in that currency.
struct PriceLadder {
    std::array<float, kLevels - 1> money;
    std::array<int32_t, kLevels - 1> diamond;
};

struct Department {
    DepartmentType department;
    int32_t firstChain;
    int32_t lastChain;
    const PriceLadder* ladder;
};

struct Character {
    int32_t chain;
    DepartmentType department;
    RoleType roletype;
    int32_t type;
    const char* name;
    const char* model;
    const char* img;
    int32_t sexType;
    const char* desc01;
};

struct ChainBonus {
    int32_t chain;
    BonusRule bonus1;
    BonusRule bonus2;
    BonusRule bonus3;
    float level1Money;
    const char* desc02;
};

struct SingleCard {
    int32_t key;
    DepartmentType department;
    RoleType roletype;
    const char* img;
    const char* model;
    const char* name;
    const char* desc01;
    const char* desc02;
    int32_t sexType;
};

// A card whose sexType differs from its chain's.
struct SexTypeException {
    int32_t chain;
    int32_t level;
    int32_t sexType;
};

// Levels of a chain whose desc02 differs from the chain's.
struct Desc02Exception {
    int32_t chain;
    int32_t firstLevel;
    int32_t lastLevel;
    const char* desc02;
};

std::span<const Department> Departments();
std::span<const Character> Characters();
std::span<const ChainBonus> ChainBonuses();
std::span<const SingleCard> SingleCards();
std::span<const SexTypeException> SexTypeExceptions();
std::span<const Desc02Exception> Desc02Exceptions();

}  // namespace Config::StaffCatalogue
