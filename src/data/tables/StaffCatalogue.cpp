/*
 * Holds the staff card data as constexpr tables and hands each one out as a read-only span. A
 * department row names a run of chains and points at the price ladder they share, while the
 * character and bonus rows are matched to it by chain number. Small helper functions expand short
 * cells such as Then(AddHappy, v, X) into ten per-level amounts at compile time.
 * StaffConfig::InitData joins the tables into rows, so chain n has to stand at index n - 1 in both
 * the character and the bonus table.
 */
#include "data/tables/StaffCatalogue.h"

#include "hospital/PowerUpType.h"

namespace Config::StaffCatalogue {
namespace {

using D = DepartmentType;
using R = RoleType;
using enum PowerUpType;

// ---- price ladders (levels 2 to 10) ---------------------------------------------------------------

constexpr std::array<int32_t, kLevels - 1> kNoDiamonds = {-1, -1, -1, -1, -1, -1, -1, -1, -1};

// Level-2 price b, doubling up to level 5, then times 1.7 up to level 8, then times 1.5; all whole.
constexpr PriceLadder GoldLadder(int64_t b) {
    // Every ladder built here is paid in money only, so the diamond half is -1 throughout.
    PriceLadder ladder{{}, kNoDiamonds};
    // Whole-number arithmetic keeps the steps exact. The prices become float only when stored, and
    // float holds every whole number up to 16777216, far above the largest price here, 707472.
    int64_t price = b;
    // Index i stands for level i + 2, because level 1 is not on the ladder; its price comes from
    // the chain's own level1Money.
    for (int32_t i = 0; i < kLevels - 1; ++i) {
        // The price is stored before it grows, so the factor chosen below applies to the next
        // level. The growth worked out in the last pass is never stored.
        ladder.money[i] = static_cast<float>(price);
        // With b = 3000, i = 0 to 2 lead to 6000, 12000 and 24000, i = 3 to 5 to 40800, 69360 and
        // 117912, and i = 6 and 7 to 176868 and 265302.
        if (i < 3)
            price *= 2;
        else if (i < 6)
            price = price * 17 / 10;
        else
            price = price * 3 / 2;
    }
    return ladder;
}

// These two follow no rule.
constexpr PriceLadder kG300 = {{300, 1500, 3000, 6000, 10200, 17340, 29478, 44217, 66325}, kNoDiamonds};
// Starts like GoldLadder(2000), with 16000 at level 5, but goes on to 23120 where the rule would
// give 27200. That is why the numbers are written out.
constexpr PriceLadder kG2000 = {{2000, 4000, 8000, 16000, 23120, 39304, 66816, 88434, 132651}, kNoDiamonds};
// Department rows keep a pointer to a ladder, so changing one ladder changes the prices of every
// department that shares it. This one serves Zombie, ToolRoom and Recovery.
constexpr PriceLadder kG3000 = GoldLadder(3000);
// Shared by Frog, Dining and Casualty; runs from 4000 at level 2 to 353736 at level 10.
constexpr PriceLadder kG4000 = GoldLadder(4000);
constexpr PriceLadder kG5000 = GoldLadder(5000);
constexpr PriceLadder kG6000 = GoldLadder(6000);
// The steepest money ladder, used by BigHead alone: 64000 at level 5, 314432 at level 8 and 707472
// at level 10.
constexpr PriceLadder kG8000 = GoldLadder(8000);
// The dean is upgraded with diamonds only.
constexpr PriceLadder kDeanDiamonds = {{-1, -1, -1, -1, -1, -1, -1, -1, -1},
                                       {20, 30, 50, 80, 120, 160, 200, 300, 500}};

// ---- amount ladders ---------------------------------------------------------------------------------

using Ladder9 = std::array<float, kLevels - 1>;

// Amounts for the speed bonuses, written as negative fractions. It has ten entries where the
// lettered ladders have nine, so that it can start at level 1 or at level 2. The sizes shrink
// along the list, so the first level that gets a bonus gets the biggest one.
constexpr std::array<float, kLevels> T = {-0.3f,  -0.1f,  -0.05f, -0.04f, -0.03f,
                                          -0.02f, -0.01f, -0.01f, -0.01f, -0.01f};
// Nine entries for levels 2 to 10, so x[0] belongs to level 2. A list written too short still
// compiles and leaves zeros at the end, which would read as a real bonus of 0 and not as no bonus.
constexpr Ladder9 A = {3, 3, 4, 5, 7, 8, 10, 13, 16};
// Runs two levels ahead of A: its first seven entries are A's last seven, followed by 19 and 23.
constexpr Ladder9 B = {4, 5, 7, 8, 10, 13, 16, 19, 23};
// Runs one level ahead of B, with 28 added at the end.
constexpr Ladder9 C = {5, 7, 8, 10, 13, 16, 19, 23, 28};
// The plain letter is already taken by the DepartmentType alias above, hence the longer name.
constexpr Ladder9 Dl = {6, 8, 10, 12, 15, 19, 23, 27, 32};  // ladder D
// Equals 3 x level + 2, from 8 at level 2 to 32 at level 10.
constexpr Ladder9 E = {8, 11, 14, 17, 20, 23, 26, 29, 32};
// Equals 2 x level + 3, from 7 at level 2 to 23 at level 10. Only chain 33 uses it, for all three
// of its bonuses.
constexpr Ladder9 F = {7, 9, 11, 13, 15, 17, 19, 21, 23};

// ---- how a bonus cell reads -------------------------------------------------------------------------

// A bonus kind: a PowerUpType, or a number that no member names.
struct Kind {
    // Copied unchanged into BonusRule::kind, where a negative number means no bonus; a real kind
    // therefore has to be zero or more.
    int32_t value;
    // Left implicit so that a table cell can name a PowerUpType member directly, as in
    // Every(AddHappy, 5).
    constexpr Kind(PowerUpType kind) : value(static_cast<int32_t>(kind)) {}
    // Explicit, so a bare number as the first argument of a helper does not compile. A kind
    // without a member has to be wrapped on purpose, as kKind36 is.
    constexpr explicit Kind(int32_t kind) : value(kind) {}
};

// Listed by the bonus-kind table as the cleaners' move speed, but PowerUpType has no member for it.
constexpr Kind kKind36{36};

// An empty amount is not the same as 0: PairAt turns an empty one into kind -1 and amount -1,
// while a 0 would keep its kind.
constexpr std::optional<float> kNo = std::nullopt;  // "–": no bonus at that level
// The member defaults give kind -1 and ten empty amounts. It fills the bonus columns a chain does
// not use.
constexpr BonusRule None{};

// Uses all ten entries of T, so level 1 gets -0.3 and level 10 gets -0.01. It suits chains that
// already have a bonus when hired, such as chain 22.
constexpr BonusRule TFromLevel1(Kind kind) {
    BonusRule rule{kind.value, {}};
    for (int32_t i = 0; i < kLevels; ++i)
        rule.amounts[i] = T[i];
    return rule;
}
// The same ladder moved up one level: level 2 gets T[0] = -0.3, level 3 gets -0.1 and level 10
// gets T[8]. The last entry of T is not used.
constexpr BonusRule TFromLevel2(Kind kind) {
    BonusRule rule{kind.value, {}};
    // Starting at 1 leaves amounts[0] empty, which is what gives level 1 no bonus.
    for (int32_t i = 1; i < kLevels; ++i)
        rule.amounts[i] = T[i - 1];
    return rule;
}
// X from level 2.
constexpr BonusRule FromLevel2(Kind kind, const Ladder9& x) {
    BonusRule rule{kind.value, {}};
    for (int32_t i = 1; i < kLevels; ++i)
        rule.amounts[i] = x[i - 1];
    return rule;
}
// v, then X.
constexpr BonusRule Then(Kind kind, float v, const Ladder9& x) {
    // Builds on FromLevel2 and then fills the level-1 slot it left empty. Then(AddDepartmentPay,
    // 2, A) reads 2, 3, 3, 4, 5, 7, 8, 10, 13, 16.
    BonusRule rule = FromLevel2(kind, x);
    rule.amounts[0] = v;
    return rule;
}
// v at every level.
constexpr BonusRule Every(Kind kind, float v) {
    // Every(AddHappy, 5) yields 5 at each of the ten levels; the amount does not grow with the
    // level.
    BonusRule rule{kind.value, {}};
    for (int32_t i = 0; i < kLevels; ++i)
        rule.amounts[i] = v;
    return rule;
}
// v from level 2.
constexpr BonusRule ValueFromLevel2(Kind kind, float v) {
    // Fills all levels first and then empties level 1, so ValueFromLevel2(AddCookSpeed, 3) gives
    // nothing at level 1 and 3 at levels 2 to 10.
    BonusRule rule = Every(kind, v);
    rule.amounts[0] = kNo;
    return rule;
}
// A written-out list, levels 1 to 10.
constexpr BonusRule Levels(Kind kind, LevelAmounts amounts) {
    // For lists that fit none of the helpers above. Levels without a bonus are written as kNo, as
    // at level 1 of chain 55. A list with fewer than ten entries compiles and leaves the remaining
    // levels without a bonus.
    return {kind.value, amounts};
}

// ---- catalogue --------------------------------------------------------------------------------------

// Table order; a department's chains stand together.
constexpr Department kDepartments[] = {
    {D::CosPlay, 1, 4, &kG300},     {D::Zombie, 5, 8, &kG3000},
    {D::Frog, 9, 12, &kG4000},      {D::Poor, 13, 16, &kG6000},
    {D::BigHead, 17, 20, &kG8000},  {D::Reception, 21, 23, &kG2000},
    {D::Toilet, 24, 28, &kG300},    {D::ToolRoom, 29, 33, &kG3000},
    {D::Pharmacy, 34, 37, &kG2000}, {D::Recovery, 38, 41, &kG3000},
    {D::Ward, 42, 45, &kG5000},     {D::Dining, 46, 51, &kG4000},
    {D::Casualty, 52, 54, &kG4000}, {D::DeanOffice, 55, 55, &kDeanDiamonds},
};

// n, department, roletype, type, name, model, img, sexType, desc01
constexpr Character kCharacters[] = {
    {1, D::CosPlay, R::Doctor, 1, "h_name_man_01", "Npc_YiSheng_02", "trophy_010", 1, "h_desc_doctor_01"},
    {2, D::CosPlay, R::Nurse, 1, "h_name_woman_01", "Npc_HuShi_02", "trophy_011", 2, "h_desc_nurse_01"},
    {3, D::CosPlay, R::Nurse, 2, "h_name_woman_02", "Npc_HuShi_03", "trophy_011", 2, "h_desc_nurse_02"},
    {4, D::CosPlay, R::Nurse, 3, "h_name_woman_03", "Npc_HuShi_04", "trophy_011", 2, "h_desc_nurse_03"},
    {5, D::Zombie, R::Doctor, 1, "h_name_man_04", "Npc_YiSheng_05", "trophy_010", 1, "h_desc_doctor_05"},
    {6, D::Zombie, R::Nurse, 1, "h_name_woman_04", "Npc_HuShi_01", "trophy_011", 2, "h_desc_nurse_04"},
    {7, D::Zombie, R::Nurse, 2, "h_name_woman_05", "Npc_HuShi_05", "trophy_011", 2, "h_desc_nurse_05"},
    {8, D::Zombie, R::Nurse, 3, "h_name_woman_06", "Npc_HuShi_06", "trophy_011", 2, "h_desc_nurse_06"},
    {9, D::Frog, R::Doctor, 1, "h_name_man_03", "Npc_YiSheng_04", "trophy_010", 1, "h_desc_doctor_04"},
    {10, D::Frog, R::Nurse, 1, "h_name_woman_07", "Npc_HuShi_04", "trophy_011", 2, "h_desc_nurse_07"},
    {11, D::Frog, R::Nurse, 2, "h_name_woman_08", "Npc_HuShi_02", "trophy_011", 2, "h_desc_nurse_08"},
    {12, D::Frog, R::Nurse, 3, "h_name_woman_09", "Npc_HuShi_03", "trophy_011", 2, "h_desc_nurse_09"},
    {13, D::Poor, R::Doctor, 1, "h_name_man_02", "Npc_YiSheng_03", "trophy_010", 1, "h_desc_doctor_02"},
    {14, D::Poor, R::Nurse, 1, "h_name_woman_10", "Npc_HuShi_03", "trophy_011", 2, "h_desc_nurse_10"},
    {15, D::Poor, R::Nurse, 2, "h_name_woman_11", "Npc_HuShi_05", "trophy_011", 2, "h_desc_nurse_11"},
    {16, D::Poor, R::Nurse, 3, "h_name_woman_12", "Npc_HuShi_06", "trophy_011", 2, "h_desc_nurse_12"},
    {17, D::BigHead, R::Doctor, 1, "h_name_man_13", "Npc_YiSheng_01", "trophy_010", 1, "h_desc_doctor_03"},
    {18, D::BigHead, R::Nurse, 1, "h_name_woman_13", "Npc_HuShi_01", "trophy_011", 2, "h_desc_nurse_13"},
    {19, D::BigHead, R::Nurse, 2, "h_name_woman_14", "Npc_HuShi_02", "trophy_011", 2, "h_desc_nurse_14"},
    {20, D::BigHead, R::Nurse, 3, "h_name_woman_15", "Npc_HuShi_03", "trophy_011", 2, "h_desc_nurse_15"},
    {21, D::Reception, R::Reception, 1, "h_name_woman_26", "Npc_HuShi_04", "kq_lvup_host", 2,
     "h_desc_frontdesc_01"},
    {22, D::Reception, R::Reception, 2, "h_name_woman_24", "Npc_HuShi_05", "kq_lvup_host", 2,
     "h_desc_frontdesc_02"},
    {23, D::Reception, R::Reception, 3, "h_name_woman_25", "Npc_HuShi_06", "kq_lvup_host", 2,
     "h_desc_frontdesc_03"},
    {24, D::Toilet, R::RealCleaners, 1, "h_name_man_17", "Npc_QingJieGong_04", "kq_lvup_cleaner", 1,
     "h_desc_handyman_01"},
    {25, D::Toilet, R::RealCleaners, 2, "h_name_woman_27", "Npc_QingJieGong_04", "kq_lvup_cleaner", 1,
     "h_desc_handyman_02"},
    {26, D::Toilet, R::RealCleaners, 3, "h_name_man_07", "Npc_QingJieGong_04", "kq_lvup_cleaner", 1,
     "h_desc_handyman_03"},
    {27, D::Toilet, R::RealCleaners, 4, "h_name_woman_28", "Npc_QingJieGong_04", "kq_lvup_cleaner", 1,
     "h_desc_handyman_04"},
    {28, D::Toilet, R::RealCleaners, 5, "h_name_man_09", "Npc_QingJieGong_04", "kq_lvup_cleaner", 1,
     "h_desc_handyman_05"},
    {29, D::ToolRoom, R::Cleaners, 1, "h_name_man_06", "Npc_BaoJie_03", "kq_lvup_cleaner", 1,
     "h_desc_cleaner_01"},
    {30, D::ToolRoom, R::Cleaners, 2, "h_name_woman_29", "Npc_BaoJie_01", "kq_lvup_cleaner", 2,
     "h_desc_cleaner_02"},
    {31, D::ToolRoom, R::Cleaners, 3, "h_name_man_08", "Npc_BaoJie_04", "kq_lvup_cleaner", 1,
     "h_desc_cleaner_03"},
    {32, D::ToolRoom, R::Cleaners, 4, "h_name_woman_30", "Npc_BaoJie_02", "kq_lvup_cleaner", 2,
     "h_desc_cleaner_04"},
    {33, D::ToolRoom, R::Cleaners, 5, "h_name_man_10", "Npc_BaoJie_05", "kq_lvup_cleaner", 1,
     "h_desc_cleaner_05"},
    {34, D::Pharmacy, R::PharmacyNurse, 1, "h_name_woman_31", "Npc_HuShi_01", "trophy_011", 2,
     "h_desc_nurse_08"},
    {35, D::Pharmacy, R::PharmacyNurse, 2, "h_name_woman_32", "Npc_HuShi_02", "trophy_011", 2,
     "h_desc_nurse_09"},
    {36, D::Pharmacy, R::PharmacyNurse, 3, "h_name_woman_33", "Npc_HuShi_03", "trophy_011", 2,
     "h_desc_nurse_10"},
    {37, D::Pharmacy, R::PharmacyNurse, 4, "h_name_woman_16", "Npc_HuShi_04", "trophy_011", 2,
     "h_desc_nurse_16"},
    {38, D::Recovery, R::RecoveryNurse, 1, "h_name_woman_34", "Npc_HuShi_04", "trophy_011", 2,
     "h_desc_nurse_11"},
    {39, D::Recovery, R::RecoveryNurse, 2, "h_name_woman_35", "Npc_HuShi_05", "trophy_011", 2,
     "h_desc_nurse_12"},
    {40, D::Recovery, R::RecoveryNurse, 3, "h_name_woman_36", "Npc_HuShi_06", "trophy_011", 2,
     "h_desc_nurse_13"},
    {41, D::Recovery, R::RecoveryNurse, 4, "h_name_woman_17", "Npc_HuShi_07", "trophy_011", 2,
     "h_desc_nurse_17"},
    {42, D::Ward, R::WardNurse, 1, "h_name_woman_37", "Npc_HuShi_07", "trophy_011", 2, "h_desc_nurse_14"},
    {43, D::Ward, R::WardNurse, 2, "h_name_woman_38", "Npc_HuShi_08", "trophy_011", 2, "h_desc_nurse_15"},
    {44, D::Ward, R::WardNurse, 3, "h_name_woman_39", "Npc_HuShi_09", "trophy_011", 2, "h_desc_nurse_16"},
    {45, D::Ward, R::WardNurse, 4, "h_name_woman_18", "Npc_HuShi_01", "trophy_011", 2, "h_desc_nurse_18"},
    {46, D::Dining, R::Cook, 1, "h_name_man_18", "Npc_39", "c_lvup_48", 1, "h_desc_cook_01"},
    {47, D::Dining, R::Cook, 2, "h_name_man_19", "Npc_39", "c_lvup_48", 1, "h_desc_cook_02"},
    {48, D::Dining, R::Cook, 3, "h_name_man_20", "Npc_39", "c_lvup_48", 1, "h_desc_cook_03"},
    {49, D::Dining, R::Waiter, 1, "h_name_woman_40", "Npc_40", "c_lvup_49", 2, "h_desc_serve_01"},
    {50, D::Dining, R::Waiter, 2, "h_name_woman_19", "Npc_40", "c_lvup_49", 2, "h_desc_serve_02"},
    {51, D::Dining, R::Waiter, 3, "h_name_woman_20", "Npc_40", "c_lvup_49", 2, "h_desc_serve_03"},
    // -1 at level 1 of chains 52 and 55: see kSexTypeExceptions.
    {52, D::Casualty, R::CasualtyNurse, 1, "h_name_woman_21", "Npc_HuShi_01", "trophy_011", 2,
     "h_desc_emer-nurse_01"},
    {53, D::Casualty, R::CasualtyNurse, 2, "h_name_woman_22", "Npc_HuShi_02", "trophy_011", 2,
     "h_desc_emer-nurse_02"},
    {54, D::Casualty, R::CasualtyNurse, 3, "h_name_woman_23", "Npc_HuShi_03", "trophy_011", 2,
     "h_desc_emer-nurse_03"},
    {55, D::DeanOffice, R::Dean, 1, "h_name_man_05", "Npc_41", "c_lvup_46", 1, "h_desc_director"},
};

// n, bonus 1, bonus 2, bonus 3, level-1 money, desc02
constexpr ChainBonus kChainBonuses[] = {
    {1, TFromLevel2(AddCureSpeed), FromLevel2(AddDepartmentPay, A), None, 0, "h_furniture_skill_12"},
    {2, Every(AddHappy, 5), Then(AddDepartmentPay, 2, A), None, 150, "h_furniture_skill_05"},
    {3, Every(AddHappy, 5), Then(AddDepartmentPay, 3, A), None, 1500, "h_furniture_skill_05"},
    {4, Every(AddHappy, 5), Then(AddDepartmentPay, 5, A), None, 6000, "h_furniture_skill_05"},
    {5, TFromLevel2(AddCureSpeed), FromLevel2(AddDepartmentPay, B), None, 0, "h_furniture_skill_12"},
    {6, Every(AddHappy, 5), Then(AddDepartmentPay, 3, B), None, 1500, "h_furniture_skill_05"},
    {7, Every(AddHappy, 5), Then(AddDepartmentPay, 5, B), None, 6000, "h_furniture_skill_05"},
    {8, Every(AddHappy, 5), Then(AddDepartmentPay, 8, B), None, 24000, "h_furniture_skill_05"},
    {9, TFromLevel2(AddCureSpeed), FromLevel2(AddDepartmentPay, C), None, 0, "h_furniture_skill_12"},
    {10, Every(AddHappy, 5), Then(AddDepartmentPay, 4, C), None, 2000, "h_furniture_skill_05"},
    {11, Every(AddHappy, 5), Then(AddDepartmentPay, 7, C), None, 8000, "h_furniture_skill_05"},
    {12, Every(AddHappy, 5), Then(AddDepartmentPay, 10, C), None, 32000, "h_furniture_skill_05"},
    {13, TFromLevel2(AddCureSpeed), FromLevel2(AddDepartmentPay, C), None, 0, "h_furniture_skill_12"},
    {14, Every(AddHappy, 5), Then(AddDepartmentPay, 4, C), None, 3000, "h_furniture_skill_05"},
    {15, Every(AddHappy, 5), Then(AddDepartmentPay, 7, C), None, 12000, "h_furniture_skill_05"},
    {16, Every(AddHappy, 5), Then(AddDepartmentPay, 10, C), None, 48000, "h_furniture_skill_05"},
    {17, TFromLevel2(AddCureSpeed), FromLevel2(AddDepartmentPay, Dl), None, 0, "h_furniture_skill_12"},
    {18, Every(AddHappy, 5), Then(AddDepartmentPay, 5, Dl), None, 4000, "h_furniture_skill_05"},
    {19, Every(AddHappy, 5), Then(AddDepartmentPay, 8, Dl), None, 16000, "h_furniture_skill_05"},
    {20, Every(AddHappy, 5), Then(AddDepartmentPay, 12, Dl), None, 64000, "h_furniture_skill_05"},
    {21, TFromLevel2(AddRoleSpeed), TFromLevel2(AddTriageSpeed), None, 0, "h_furniture_skill_26"},
    {22, TFromLevel1(AddRoleSpeed), TFromLevel1(AddTriageSpeed), None, 4000, "h_furniture_skill_26"},
    {23, TFromLevel1(AddRoleSpeed), TFromLevel1(AddTriageSpeed), None, 16000, "h_furniture_skill_26"},
    {24, FromLevel2(AddCleanerSweepSpeed, E), FromLevel2(kKind36, E), None, 0, "h_furniture_skill_17"},
    {25, Then(AddCleanerSweepSpeed, 5, E), Then(AddTrashMoney, 2, A), None, 150, "h_furniture_skill_19"},
    {26, Then(AddCleanerSweepSpeed, 5, E), Then(kKind36, 5, E), None, 150, "h_furniture_skill_17"},
    {27, Then(AddCleanerSweepSpeed, 5, E), Then(AddTrashMoney, 2, A), None, 150, "h_furniture_skill_19"},
    {28, Levels(AddTrashMoney, {3, 3, 4, 5, 7, 8, 10, 13, 16, 20}), None, None, 150, "h_furniture_skill_53"},
    {29, FromLevel2(AddGhostCount, E), FromLevel2(AddCleanerMoveSpeed, E), None, 0, "h_furniture_skill_15"},
    {30, Then(AddCleanerFixSpeed, 5, E), Then(AddCleanerMoveSpeed, 5, E), None, 1500, "h_furniture_skill_16"},
    {31, Then(AddGhostCount, 11, E), Then(AddCleanerMoveSpeed, 11, E), None, 6000, "h_furniture_skill_15"},
    {32, Then(AddCleanerFixSpeed, 14, E), Then(AddCleanerMoveSpeed, 14, E), None, 12000,
     "h_furniture_skill_16"},
    {33, Then(AddCleanerFixSpeed, 13, F), Then(AddCleanerMoveSpeed, 13, F), Then(AddGhostCount, 13, F), 24000,
     "h_furniture_skill_18"},
    {34, TFromLevel2(AddPharmaSpeed), FromLevel2(AddPharmacyPay, A), None, 0, "h_furniture_skill_12"},
    {35, TFromLevel1(AddPharmaSpeed), Then(AddPharmacyPay, 2, A), None, 1000, "h_furniture_skill_12"},
    {36, TFromLevel1(AddPharmaSpeed), Then(AddPharmacyPay, 3, A), None, 4000, "h_furniture_skill_12"},
    {37, TFromLevel1(AddPharmaSpeed), Then(AddPharmacyPay, 5, A), None, 16000, "h_furniture_skill_12"},
    {38, TFromLevel2(AddCureSpeed), FromLevel2(AddDepartmentPay, B), None, 0, "h_furniture_skill_12"},
    {39, TFromLevel1(AddCureSpeed), Then(AddDepartmentPay, 3, B), None, 1500, "h_furniture_skill_12"},
    {40, TFromLevel1(AddCureSpeed), Then(AddDepartmentPay, 5, B), None, 6000, "h_furniture_skill_12"},
    {41, TFromLevel1(AddCureSpeed), Then(AddDepartmentPay, 8, B), None, 24000, "h_furniture_skill_12"},
    {42, TFromLevel2(AddCureSpeed), FromLevel2(AddDepartmentPay, C), None, 0, "h_furniture_skill_12"},
    {43, TFromLevel1(AddCureSpeed), Then(AddDepartmentPay, 4, C), None, 2500, "h_furniture_skill_12"},
    {44, TFromLevel1(AddCureSpeed), Then(AddDepartmentPay, 7, C), None, 10000, "h_furniture_skill_12"},
    {45, TFromLevel1(AddCureSpeed), Then(AddDepartmentPay, 10, C), None, 40000, "h_furniture_skill_12"},
    {46, ValueFromLevel2(AddCookSpeed, 3), FromLevel2(AddDiningPay, C), None, 0, "h_furniture_skill_36"},
    {47, Every(AddCookSpeed, 3), Then(AddDiningPay, 4, C), None, 2000, "h_furniture_skill_36"},
    {48, Every(AddCookSpeed, 3), Then(AddDiningPay, 7, C), None, 8000, "h_furniture_skill_36"},
    {49, TFromLevel2(AddEatSpeed), FromLevel2(AddDiningPay, C), None, 0, "h_furniture_skill_37"},
    {50, Levels(AddEatSpeed, {-0.01f, -0.3f, -0.05f, -0.04f, -0.03f, -0.02f, -0.01f, -0.01f, -0.01f, -0.01f}),
     Then(AddDiningPay, 4, C), None, 2000, "h_furniture_skill_37"},
    {51, TFromLevel1(AddEatSpeed), Then(AddDiningPay, 7, C), None, 8000, "h_furniture_skill_37"},
    // h_furniture_skill_12 at levels 8 to 10: see kDesc02Exceptions.
    {52, TFromLevel2(AddCasualtyCureSpeed), FromLevel2(AddCasualtyPay, B), None, 0, "h_furniture_skill_41"},
    {53, TFromLevel1(AddCasualtyCureSpeed), Then(AddCasualtyPay, 3, B), None, 2000, "h_furniture_skill_12"},
    {54, TFromLevel1(AddCasualtyCureSpeed), Then(AddCasualtyPay, 5, B), None, 8000, "h_furniture_skill_12"},
    {55, Levels(AddAllCureSpeed, {kNo, -0.3f, -0.2f, -0.1f, -0.09f, -0.08f, -0.07f, -0.06f, -0.05f, -0.04f}),
     None, None, 0, "h_furniture_skill_44"},
};

// key, department, roletype, img, model, name, desc01, desc02, sexType
constexpr SingleCard kSingleCards[] = {
    {10001, D::Unkown, R::Ambulance, "c_lvup_61", "Ambulance", "h_name_man_13", "h_desc_doctor_03",
     "h_furniture_skill_12", 1},
    {10002, D::Unkown, R::Stretcher, "trophy_011", "Npc_TuiChe", "h_name_man_13", "h_desc_doctor_03",
     "h_furniture_skill_12", 1},
    {10003, D::GuardRoom, R::Nurse, "trophy_011", "Npc_37", "h_name_man_13", "h_desc_doctor_03",
     "h_furniture_skill_12", 1},
};

// The first emergency nurse and the dean are hired without a sex.
constexpr SexTypeException kSexTypeExceptions[] = {{52, 1, -1}, {55, 1, -1}};

// Both end levels are included, so chain 52 shows its own desc02 at levels 1 to 7 and this one at
// levels 8, 9 and 10.
constexpr Desc02Exception kDesc02Exceptions[] = {{52, 8, 10, "h_furniture_skill_12"}};

}  // namespace

// The chain ranges follow one another without gap or overlap from 1 to 55, both ends included. A
// new chain in the middle shifts every later chain number, and with it the staff ids derived from
// them. The span and the ladder pointers refer to constants that last as long as the program.
std::span<const Department> Departments() {
    return kDepartments;
}
// Ordered by chain, with chain n at index n - 1. The department is repeated in each row, which
// lets InitData compare it with the department whose range it is walking.
std::span<const Character> Characters() {
    return kCharacters;
}
// Same order as Characters(). A chain whose level-1 money is 0 also has no bonus at level 1; its
// bonuses start at level 2. Chains with a level-1 price have a bonus from the start.
std::span<const ChainBonus> ChainBonuses() {
    return kChainBonuses;
}
// These cards belong to no chain and have no levels to climb, so each row carries its own key
// instead of one worked out by StaffId.
std::span<const SingleCard> SingleCards() {
    return kSingleCards;
}
// Searched from the front by chain and level, and the first match wins. A pair that is not listed
// keeps the character's own sexType.
std::span<const SexTypeException> SexTypeExceptions() {
    return kSexTypeExceptions;
}
// Searched from the front, so if two ranges of one chain overlapped, the earlier row would decide.
std::span<const Desc02Exception> Desc02Exceptions() {
    return kDesc02Exceptions;
}

}  // namespace Config::StaffCatalogue
