#pragma once
// The price and bonus ladders that the clinic, tool-room, toilet and security-room furniture tables follow,
// and the catalogue line of those tables: a furniture type names its buy price, one price ladder and, per
// bonus slot, a bonus ladder used from level 1 or from level 2. The rows come out of FurnitureTableBuilder.

#include <cstdint>
#include <span>
#include <vector>

#include "data/FurnitureDataCell.h"
#include "data/tables/FurnitureTableBuilder.h"
#include "hospital/PowerUpType.h"

namespace Config::ClinicFurniture {

using FurnitureTableBuilder::Fixed;
using FurnitureTableBuilder::Kept;
using FurnitureTableBuilder::Models;
using FurnitureTableBuilder::Numbered;
using FurnitureTableBuilder::Texts;

// ---- price ladders: the money of levels 2 to the top level ----------------------------------------------
// Stepped (P1 to P6): from the level-3 price, x2 at levels 4 and 5, x1.7 at 6 to 8, x1.5 at 9 to 11, x2 at
// 12, each price the exact product rounded down. Doubling (P7 to P10): x2 from level 3 on.

// clang-format off
inline constexpr float P1[]  = {300, 1500, 3000, 6000, 10200, 17340, 29478, 44217, 66325, 99488, 198976};
inline constexpr float P2[]  = {500, 1500, 3000, 6000, 10200, 17340, 29478, 44217, 66325, 99488, 198976};
inline constexpr float P3[]  = {3000, 6000, 12000, 24000, 40800, 69360, 117912, 176868, 265302, 397953, 795906};
inline constexpr float P4[]  = {4000, 8000, 16000, 32000, 54400, 92480, 157216, 235824, 353736, 530604, 1061208};
inline constexpr float P5[]  = {6000, 12000, 24000, 48000, 81600, 138720, 235824, 353736, 530604, 795906, 1591812};
inline constexpr float P6[]  = {8000, 16000, 32000, 64000, 108800, 184960, 314432, 471648, 707472, 1061208, 2122416};
inline constexpr float P7[]  = {3000, 6000, 12000, 24000};
inline constexpr float P8[]  = {300, 1500, 3000, 6000, 12000, 24000, 48000, 96000, 192000, 384000, 768000};
inline constexpr float P9[]  = {1500, 3000, 6000, 12000, 24000, 48000, 96000, 192000, 384000, 768000, 1536000};
inline constexpr float P10[] = {6000, 12000, 24000, 48000, 96000, 192000, 384000, 768000, 1536000, 3072000, 6144000};
// clang-format on

// ---- bonus ladders: one bonus kind, the amounts of levels 1 to the top level ----------------------------
// `none` at level 1: the ladder is only used from level 2 (it is also what an empty slot holds).

inline constexpr float none = -1;

struct BonusLadder {
    PowerUpType kind;
    std::span<const float> amounts;
};

// clang-format off
inline constexpr float kB1[]  = {none, 5, 7, 10, 15};
inline constexpr float kB2[]  = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr float kB3[]  = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
inline constexpr float kB4[]  = {-0.3f, -0.1f, -0.05f, -0.04f, -0.03f, -0.02f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
inline constexpr float kB5[]  = {-0.5f, -0.3f, -0.1f, -0.05f, -0.04f, -0.03f, -0.02f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
inline constexpr float kB6[]  = {none, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f};
inline constexpr float kB7[]  = {none, 1, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15};
inline constexpr float kB8[]  = {none, 2, 3, 4, 5, 6, 8, 10, 12, 15, 18, 21};
inline constexpr float kB9[]  = {2, 3, 3, 4, 5, 7, 8, 10, 13, 16, 19, 23};
inline constexpr float kB10[] = {none, 3, 4, 5, 6, 8, 10, 12, 15, 18, 21, 25};
inline constexpr float kB11[] = {none, 3, 4, 6, 7, 9, 12, 14, 17, 21, 24, 28};
inline constexpr float kB12[] = {none, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33};
inline constexpr float kB13[] = {3, 4, 5, 7, 8, 10, 13, 16, 19, 23, 28, 33};
inline constexpr float kB14[] = {4, 5, 7, 8, 10, 13, 16, 19, 23, 28, 33, 38};
inline constexpr float kB15[] = {5, 6, 8, 10, 12, 15, 19, 23, 27, 32, 38, 44};
inline constexpr float kB16[] = {3, 4, 5, 7, 9, 12, 15, 19, 24, 30, 37, 45};
inline constexpr float kB17[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
inline constexpr float kB18[] = {5, 7, 9, 12, 15, 19, 24, 30, 37, 45, 54, 64};
inline constexpr float kB19[] = {7, 9, 12, 15, 19, 24, 30, 37, 45, 54, 64, 75};
inline constexpr float kB20[] = {8, 11, 14, 18, 23, 29, 36, 44, 53, 63, 74, 86};
inline constexpr float kB21[] = {none, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
inline constexpr float kB22[] = {-0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f};
inline constexpr float kB23[] = {none, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f};
inline constexpr float kB24[] = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f};
inline constexpr float kB25[] = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
inline constexpr float kB26[] = {0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f};
inline constexpr float kB27[] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
inline constexpr float kB28[] = {-0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f, -0.05f};
inline constexpr float kB29[] = {none, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f, -0.1f};
inline constexpr float kB30[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25};
inline constexpr float kB31[] = {5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38};
inline constexpr float kB32[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25};
inline constexpr float kB33[] = {5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38};
inline constexpr float kB34[] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25};
inline constexpr float kB35[] = {5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38};

inline constexpr BonusLadder B1{PowerUpType::AddHappy, kB1};
inline constexpr BonusLadder B2{PowerUpType::AddHappy, kB2};
inline constexpr BonusLadder B3{PowerUpType::AddHappy, kB3};
inline constexpr BonusLadder B4{PowerUpType::AddCureSpeed, kB4};
inline constexpr BonusLadder B5{PowerUpType::AddCureSpeed, kB5};
inline constexpr BonusLadder B6{PowerUpType::AddCureSpeed, kB6};
inline constexpr BonusLadder B7{PowerUpType::AddDepartmentPay, kB7};
inline constexpr BonusLadder B8{PowerUpType::AddDepartmentPay, kB8};
inline constexpr BonusLadder B9{PowerUpType::AddDepartmentPay, kB9};
inline constexpr BonusLadder B10{PowerUpType::AddDepartmentPay, kB10};
inline constexpr BonusLadder B11{PowerUpType::AddDepartmentPay, kB11};
inline constexpr BonusLadder B12{PowerUpType::AddDepartmentPay, kB12};
inline constexpr BonusLadder B13{PowerUpType::AddDepartmentPay, kB13};
inline constexpr BonusLadder B14{PowerUpType::AddDepartmentPay, kB14};
inline constexpr BonusLadder B15{PowerUpType::AddDepartmentPay, kB15};
inline constexpr BonusLadder B16{PowerUpType::AddDepartmentPay, kB16};
inline constexpr BonusLadder B17{PowerUpType::AddDepartmentPay, kB17};
inline constexpr BonusLadder B18{PowerUpType::AddDepartmentPay, kB18};
inline constexpr BonusLadder B19{PowerUpType::AddDepartmentPay, kB19};
inline constexpr BonusLadder B20{PowerUpType::AddDepartmentPay, kB20};
inline constexpr BonusLadder B21{PowerUpType::AddAllDepartmentPay, kB21};
inline constexpr BonusLadder B22{PowerUpType::SubtractFail, kB22};
inline constexpr BonusLadder B23{PowerUpType::SubtractFail, kB23};
inline constexpr BonusLadder B24{PowerUpType::AddClean, kB24};
inline constexpr BonusLadder B25{PowerUpType::AddClean, kB25};
inline constexpr BonusLadder B26{PowerUpType::AddClean, kB26};
inline constexpr BonusLadder B27{PowerUpType::AddClean, kB27};
inline constexpr BonusLadder B28{PowerUpType::SubtractDeviceError, kB28};
inline constexpr BonusLadder B29{PowerUpType::SubtractDeviceError, kB29};
inline constexpr BonusLadder B30{PowerUpType::AddCleanerFixSpeed, kB30};
inline constexpr BonusLadder B31{PowerUpType::AddCleanerFixSpeed, kB31};
inline constexpr BonusLadder B32{PowerUpType::AddCleanerMoveSpeed, kB32};
inline constexpr BonusLadder B33{PowerUpType::AddCleanerMoveSpeed, kB33};
inline constexpr BonusLadder B34{PowerUpType::AddGhostCount, kB34};
inline constexpr BonusLadder B35{PowerUpType::AddGhostCount, kB35};
// clang-format on

// ---- catalogue lines ------------------------------------------------------------------------------------

// One bonus slot of a type: its kind and ladder, from level 1 or from level 2. The default is no bonus.
struct Slot {
    PowerUpType kind = PowerUpType::NULL_;
    const BonusLadder* ladder = nullptr;
    bool fromLevel2 = false;
};

constexpr Slot From1(PowerUpType kind, const BonusLadder& ladder) {
    return {kind, &ladder, false};
}
constexpr Slot From2(PowerUpType kind, const BonusLadder& ladder) {
    return {kind, &ladder, true};
}

struct Line {
    int32_t type;
    Texts texts;
    Models models;
    float buyPrice;
    std::span<const float> prices;  // a price ladder
    Slot slot01{};
    Slot slot02{};
    Slot slot03{};
};

// The rows of a catalogue in key order. Throws std::logic_error when a slot's kind is not its ladder's,
// a ladder's length differs from the price ladder's, a ladder without a level-1 amount is used from
// level 1, or a used slot follows an empty one.
std::vector<FurnitureDataCell> BuildLadderRows(std::span<const Line> catalogue);

}  // namespace Config::ClinicFurniture
