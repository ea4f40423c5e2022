/*
 * Pins the contents and lookup rules of the staff card table by comparing the live singleton with
 * values written out here. Table() hands the shared instance to the tests, Pairs() turns a card's
 * three bonus columns into a list, and ChainTotal() adds those lists up over consecutive ids. Some
 * tests walk AllData in table order and check rules that hold between cards; others compare chosen
 * cards or totals with fixed numbers. The tests read the same instance, so the one that clears it
 * sits in its own fixture, which destroys the instance afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "characters/RoleType.h"
#include "data/tables/StaffConfig.h"
#include "hospital/DepartmentType.h"

namespace {

using Config::StaffCell;
using Config::StaffConfig;

// Asks for the instance on each call instead of keeping a reference, so a test that runs after the
// instance was destroyed does not hold on to the old one.
const StaffConfig& Table() {
    return StaffConfig::getInstace();
}

// The card getters return plain integers, so these overloads bring an enum value to the same type
// before a comparison.
int32_t Num(DepartmentType d) {
    return static_cast<int32_t>(d);
}
int32_t Num(RoleType r) {
    return static_cast<int32_t>(r);
}

// "300/1500/3000" as written in the price and amount tables.
std::vector<float> Ladder(const std::string& text) {
    std::vector<float> values;
    std::stringstream in(text);
    // Splits at each slash: "300/1500" gives 300 and then 1500. An empty text gives an empty list,
    // while an empty item between two slashes would make std::stof throw.
    for (std::string item; std::getline(in, item, '/');)
        values.push_back(std::stof(item));
    return values;
}

// Keeps the column order and leaves empty slots in as kind -1 with amount -1, so index 0 to 2 is
// still the slot number. Callers that want real bonuses must skip kind -1 themselves.
std::vector<std::tuple<int32_t, float>> Pairs(const StaffCell& c) {
    return {{c.type01(), c.mount01()}, {c.type02(), c.mount02()}, {c.type03(), c.mount03()}};
}

// What a chain's levels 1..level give of one bonus kind, summed in key order.
float ChainTotal(int32_t firstId, int32_t level, int32_t kind) {
    // For the chain from 110, level 3 and kind 3 this adds cards 110, 111 and 112: 2 + 3 + 3 = 8.
    // Level 0 would give 0.
    float total = 0.0f;
    // The ids must exist, because the looked-up card is dereferenced without a check. Pairs()
    // returns copies, so the inner loop does not depend on the pointer that getCell returned.
    for (int32_t id = firstId; id < firstId + level; ++id)
        for (const auto& [k, amount] : Pairs(*Table().getCell(id)))
            if (k == kind) total += amount;
    return total;
}

// Amount one card adds of one kind (0 when it carries none).
float CardAmount(int32_t id, int32_t kind) {
    return ChainTotal(id, 1, kind);
}

// The order of the keys counts as well as their values. Sorted as text, "10001" would come right
// after "100"; here the three single cards must stand at the end.
TEST(StaffConfigTest, KeysAreTheChainsThenTheSingleCards) {
    std::vector<std::string> expected;
    for (int32_t id = 100; id <= 649; ++id)
        expected.push_back(std::to_string(id));
    for (const char* key : {"10001", "10002", "10003"})
        expected.push_back(key);
    EXPECT_EQ(Table().GetKeys(), expected);
    // 550 chain cards plus 3 single cards. The row number and the count of AllData are checked
    // separately because they part ways after Clear(): the first stays at 553 and the second drops
    // to 0.
    EXPECT_EQ(Table().GetRowNum(), 553);
    EXPECT_EQ(Table().AllData.Count(), 553u);
    EXPECT_EQ(&StaffConfig::getInstace(), &Table());

    // Compares pointers, so both lookups must reach one object and not two equal copies.
    EXPECT_EQ(Table().getCell(100), Table().getCell("100")) << "an integer id finds the very same card";
    EXPECT_EQ(Table().getCell(10001)->roletype(), Num(RoleType::Ambulance));
    // Besides -1 and 0, these are the ids just outside the two ranges: 99 and 650 around the
    // chains, 10000 and 10004 around the single cards.
    for (int32_t id : {-1, 0, 99, 650, 10000, 10004})
        EXPECT_EQ(Table().getCell(id), nullptr) << "no card " << id;
    // Text keys must match exactly: a leading zero or a space around the number is not forgiven,
    // although "0100" and " 100" would parse to 100.
    for (const char* key : {"0100", " 100", "100 ", "", "650"})
        EXPECT_EQ(Table().getCell(key), nullptr) << "no card '" << key << "'";
}

// One pass over the table checks what a card must satisfy alone and against its own chain, and
// records which id holds which slot. The loop at the end uses that record to follow the upgrades
// from level to level.
TEST(StaffConfigTest, CardsKeepTheChainRules) {
    using Slot = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;
    // Kinds whose amounts are negative fractions; the other used kinds carry amounts from 2 to 32.
    // A new kind has to be added to usedKinds, and here too if its amounts are negative.
    const std::set<int32_t> timeKinds = {2, 9, 10, 18, 21, 26, 28};
    const std::set<int32_t> usedKinds = {1,  2,  3,  9,  10, 13, 14, 15, 16, 17,
                                         18, 19, 21, 22, 25, 26, 28, 29, 36};
    const std::set<std::string> skills = {
        "h_furniture_skill_05", "h_furniture_skill_12", "h_furniture_skill_15", "h_furniture_skill_16",
        "h_furniture_skill_17", "h_furniture_skill_18", "h_furniture_skill_19", "h_furniture_skill_26",
        "h_furniture_skill_36", "h_furniture_skill_37", "h_furniture_skill_41", "h_furniture_skill_44",
        "h_furniture_skill_53"};
    // Hospital, department, role, type and level together identify a card, so this map finds the
    // card one level up without relying on how ids are numbered.
    std::map<Slot, int32_t> idOfSlot;
    std::set<int32_t> withoutSex;
    for (const auto& [key, card] : Table().AllData) {
        const int32_t id = std::stoi(key);
        EXPECT_EQ(card->hospital(), 1) << key;
        EXPECT_EQ(card->item(), -1) << key;
        EXPECT_TRUE(skills.contains(card->desc02())) << key;
        if (card->sexType() == -1)
            withoutSex.insert(id);
        else
            EXPECT_TRUE(card->sexType() == 1 || card->sexType() == 2) << key;
        // emplace leaves the map alone and reports false when the slot is already taken, which is
        // how a second card with the same five values is noticed.
        EXPECT_TRUE(idOfSlot
                        .emplace(Slot{card->hospital(), card->department(), card->roletype(), card->type(),
                                      card->level()},
                                 id)
                        .second)
            << "two cards share the slot of " << key;
        for (const auto& [kind, amount] : Pairs(*card)) {
            EXPECT_EQ(kind == -1, amount == -1.0f) << key << ": kind -1 goes with amount -1";
            if (kind == -1) continue;
            EXPECT_TRUE(usedKinds.contains(kind)) << key << " kind " << kind;
            if (timeKinds.contains(kind)) {
                // The f suffix matters at the borders. The float nearest to -0.3 lies slightly
                // below the double -0.3, so card 641 with exactly that amount would fall outside a
                // double bound.
                EXPECT_TRUE(amount >= -0.3f && amount <= -0.01f) << key << " time amount " << amount;
            } else {
                EXPECT_TRUE(amount >= 2.0f && amount <= 32.0f) << key << " amount " << amount;
            }
        }
        // A kind is either -1 or one of the positive used kinds, so the sum can be -3 only when
        // all three slots are empty.
        if (card->level() == 1 && card->money() == 0.0f) {
            EXPECT_EQ(card->type01() + card->type02() + card->type03(), -3)
                << key << ": a free card gives nothing";
        }
        // Levels 2 to 10 of the dean cost diamonds, and their gold price is -1. Level 1, card 640,
        // is left out: it has a gold price of 0 and no diamond price.
        const bool dean = id >= 641 && id <= 649;
        EXPECT_EQ(card->money() == -1.0f, dean) << key;
        EXPECT_EQ(card->diamond() != -1, dean) << key;
        if (!dean) {
            EXPECT_TRUE(card->money() >= 0.0f && card->money() <= 707472.0f) << key;
        }
        // The cast drops a fraction, so a price such as 150.5 would differ from its own round
        // trip. Prices up to 707472 are small enough for a float to hold whole numbers exactly.
        EXPECT_EQ(card->money(), static_cast<float>(static_cast<int64_t>(card->money()))) << key << " whole";
        // The chain arithmetic below does not fit the single cards: 10001 would be expected at
        // level 2, and its first card would be 10000, which does not exist and would be
        // dereferenced as null.
        if (id >= 10001) {
            EXPECT_EQ(card->level(), 1) << key;
            continue;
        }
        // Chains of ten: the last digit + 1 is the level, and each level is the upgrade of the one before.
        EXPECT_EQ(card->level(), id % 10 + 1) << key;
        // Rounds down to the chain's level 1 card, for example 617 to 610. The columns compared
        // below stay the same through a chain. sexType and desc02 are not among them, since 610
        // and 616 differ in the first and 616 and 617 in the second.
        const auto first = Table().getCell(id - id % 10);
        EXPECT_EQ(card->department(), first->department()) << key;
        EXPECT_EQ(card->roletype(), first->roletype()) << key;
        EXPECT_EQ(card->type(), first->type()) << key;
        EXPECT_EQ(card->img(), first->img()) << key;
        EXPECT_EQ(card->model(), first->model()) << key;
        EXPECT_EQ(card->name(), first->name()) << key;
        EXPECT_EQ(card->desc01(), first->desc01()) << key;
        // Kinds are compared with level 10 and not with level 1, because a free first card has
        // empty slots: 330 carries nothing, while 331 already carries kinds 13 and 36.
        const auto top = Table().getCell(id - id % 10 + 9);
        for (size_t i = 0; i < 3; ++i) {
            const int32_t kind = std::get<0>(Pairs(*card)[i]);
            // An empty slot passes at whatever level it stands, but a filled one must have the
            // same kind in the same position as the top card.
            EXPECT_TRUE(kind == -1 || kind == std::get<0>(Pairs(*top)[i]))
                << key << ": a chain keeps its kinds";
        }
    }
    EXPECT_EQ(withoutSex, (std::set<int32_t>{610, 640}))
        << "the first emergency nurse and the dean at level 1";
    // Follows the upgrades by slot. Card 616 at level 7 must lead to the slot with level 8, and
    // that slot must hold 617. Level 10 cards and the single cards must lead nowhere.
    for (const auto& [slot, id] : idOfSlot) {
        auto [hospital, department, role, type, level] = slot;
        const auto next = idOfSlot.find(Slot{hospital, department, role, type, level + 1});
        if (id < 10000 && level < 10) {
            // Stops the test here when the slot is missing, because the next line dereferences the
            // iterator.
            ASSERT_NE(next, idOfSlot.end()) << id;
            EXPECT_EQ(next->second, id + 1) << "the upgrade of " << id;
        } else {
            EXPECT_EQ(next, idOfSlot.end()) << id << " has no card above it";
        }
    }
}

// Rebuilds the layout of the table from its rows and compares it with the written one, so moving a
// department, role or type fails even when the individual cards are still right.
TEST(StaffConfigTest, DepartmentsRolesAndFreeCards) {
    // department -> roles with their types in table order, and the free level-1 cards.
    struct Group {
        DepartmentType department;
        std::vector<std::pair<RoleType, int32_t>> slots;
        std::set<std::string> free;
    };
    using R = RoleType;
    // The five clinics share this layout of four chains, 40 ids in a row, which is why their free
    // doctor cards are 40 apart, from 100 to 260.
    const std::vector<std::pair<RoleType, int32_t>> clinic = {
        {R::Doctor, 1}, {R::Nurse, 1}, {R::Nurse, 2}, {R::Nurse, 3}};
    // Builds the slots of a department with a single role: same(R::Reception, 3) gives Reception
    // with types 1, 2 and 3.
    const auto same = [](RoleType role, int32_t types) {
        std::vector<std::pair<RoleType, int32_t>> slots;
        for (int32_t type = 1; type <= types; ++type)
            slots.push_back({role, type});
        return slots;
    };
    const std::vector<Group> expected = {
        {DepartmentType::CosPlay, clinic, {"100"}},
        {DepartmentType::Zombie, clinic, {"140"}},
        {DepartmentType::Frog, clinic, {"180"}},
        {DepartmentType::Poor, clinic, {"220"}},
        {DepartmentType::BigHead, clinic, {"260"}},
        {DepartmentType::Reception, same(R::Reception, 3), {"300"}},
        {DepartmentType::Toilet, same(R::RealCleaners, 5), {"330"}},
        {DepartmentType::ToolRoom, same(R::Cleaners, 5), {"380"}},
        {DepartmentType::Pharmacy, same(R::PharmacyNurse, 4), {"430"}},
        {DepartmentType::Recovery, same(R::RecoveryNurse, 4), {"470"}},
        {DepartmentType::Ward, same(R::WardNurse, 4), {"510"}},
        {DepartmentType::Dining,
         {{R::Cook, 1}, {R::Cook, 2}, {R::Cook, 3}, {R::Waiter, 1}, {R::Waiter, 2}, {R::Waiter, 3}},
         {"550", "580"}},
        {DepartmentType::Casualty, same(R::CasualtyNurse, 3), {"610"}},
        {DepartmentType::DeanOffice, {{R::Dean, 1}}, {"640"}},
        {DepartmentType::Unkown, {{R::Ambulance, 1}, {R::Stretcher, 1}}, {"10001", "10002"}},
        {DepartmentType::GuardRoom, {{R::Nurse, 1}}, {"10003"}},
    };
    std::vector<Group> actual;
    std::set<std::string> pricedZero;
    for (const auto& [key, card] : Table().AllData) {
        if (card->money() == 0.0f) pricedZero.insert(key);
        // A new group starts whenever the department differs from that of the row before. A
        // department whose rows were split over two places would therefore appear twice and break
        // the size check.
        if (actual.empty() || Num(actual.back().department) != card->department())
            actual.push_back({static_cast<DepartmentType>(card->department()), {}, {}});
        // Higher levels repeat the role and type of their first card, so they must be skipped
        // after the group has been opened but before a slot is added.
        if (card->level() != 1) continue;
        actual.back().slots.push_back({static_cast<RoleType>(card->roletype()), card->type()});
        if (card->money() <= 0.0f) actual.back().free.insert(key);
    }
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string name = engine::ToString(expected[i].department);
        EXPECT_EQ(actual[i].department, expected[i].department) << "group " << i;
        EXPECT_EQ(actual[i].slots, expected[i].slots) << name;
        EXPECT_EQ(actual[i].free, expected[i].free) << name;
    }
    // The free sets above name 18 cards as well, so no card above level 1 has a price of 0.
    EXPECT_EQ(pricedZero.size(), 18u);
    // These departments exist in the enum but have no staff cards.
    for (DepartmentType none :
         {DepartmentType::Lounge, DepartmentType::Phone, DepartmentType::OCD, DepartmentType::GreenHat})
        for (const auto& [key, card] : Table().AllData)
            EXPECT_NE(card->department(), Num(none)) << key;
}

// Departments can share a ladder, and all chains of one department use the same one, whatever the
// role or type. Hiring prices at level 1 are not part of a ladder: 110 costs 150 and 420 costs
// 24000.
TEST(StaffConfigTest, UpgradePricesFollowTheDepartmentLadder) {
    // Each ladder has nine prices, for levels 2 to 10, and is named after its first one. The
    // lookup index is therefore level - 2.
    const std::map<std::string, std::vector<float>> ladders = {
        {"G300", Ladder("300/1500/3000/6000/10200/17340/29478/44217/66325")},
        {"G2000", Ladder("2000/4000/8000/16000/23120/39304/66816/88434/132651")},
        {"G3000", Ladder("3000/6000/12000/24000/40800/69360/117912/176868/265302")},
        {"G4000", Ladder("4000/8000/16000/32000/54400/92480/157216/235824/353736")},
        {"G5000", Ladder("5000/10000/20000/40000/68000/115600/196520/294780/442170")},
        {"G6000", Ladder("6000/12000/24000/48000/81600/138720/235824/353736/530604")},
        {"G8000", Ladder("8000/16000/32000/64000/108800/184960/314432/471648/707472")},
    };
    const std::map<DepartmentType, std::string> ladderOf = {
        {DepartmentType::CosPlay, "G300"},   {DepartmentType::Zombie, "G3000"},
        {DepartmentType::Frog, "G4000"},     {DepartmentType::Poor, "G6000"},
        {DepartmentType::BigHead, "G8000"},  {DepartmentType::Reception, "G2000"},
        {DepartmentType::Toilet, "G300"},    {DepartmentType::ToolRoom, "G3000"},
        {DepartmentType::Pharmacy, "G2000"}, {DepartmentType::Recovery, "G3000"},
        {DepartmentType::Ward, "G5000"},     {DepartmentType::Dining, "G4000"},
        {DepartmentType::Casualty, "G4000"},
    };
    // Stops before 640 because the dean is paid in diamonds and has no entry in ladderOf, where
    // at() would throw.
    for (int32_t first = 100; first < 640; first += 10) {
        const auto department = static_cast<DepartmentType>(Table().getCell(first)->department());
        const std::vector<float>& ladder = ladders.at(ladderOf.at(department));
        for (int32_t level = 2; level <= 10; ++level) {
            const auto card = Table().getCell(first + level - 1);
            // Card 616 is level 7 of the chain from 610, so it takes index 5 of G4000, which is
            // 92480. Whole numbers of this size compare exactly as floats.
            EXPECT_EQ(card->money(), ladder[level - 2]) << first + level - 1;
            EXPECT_EQ(card->diamond(), -1) << first + level - 1;
        }
    }
    const std::vector<int32_t> deanDiamonds = {20, 30, 50, 80, 120, 160, 200, 300, 500};
    // The dean's chain starts at 640, so level 2 is card 641 for 20 diamonds and level 10 is card
    // 649 for 500.
    for (int32_t level = 2; level <= 10; ++level) {
        EXPECT_EQ(Table().getCell(639 + level)->money(), -1.0f) << "the dean costs no gold";
        EXPECT_EQ(Table().getCell(639 + level)->diamond(), deanDiamonds[level - 2]) << 639 + level;
    }
}

// Compares whole rows, so a value that slipped into a neighbouring column shows up even if it
// obeys the general rules.
TEST(StaffConfigTest, GoldenCards) {
    // Members stand in the order of the initializers below, so a new member must go into the
    // matching place in every row. Hospital and item are missing because they are the same for all
    // cards, 1 and -1.
    struct Card {
        int32_t id, department, roletype, type, level;
        const char *img, *model, *name, *desc01, *desc02;
        int32_t sexType, type01;
        float mount01;
        int32_t type02;
        float mount02;
        int32_t type03;
        float mount03, money;
        int32_t diamond;
    };
    // The picks include places where a chain changes: 330 to 331 gains its bonuses, 616 to 617
    // changes desc02, and 640 to 641 gets a sexType, a bonus and a price in diamonds.
    const Card cards[] = {
        {100, 4, 1, 1, 1, "trophy_010", "Npc_YiSheng_02", "h_name_man_01", "h_desc_doctor_01",
         "h_furniture_skill_12", 1, -1, -1, -1, -1, -1, -1, 0, -1},
        {110, 4, 2, 1, 1, "trophy_011", "Npc_HuShi_02", "h_name_woman_01", "h_desc_nurse_01",
         "h_furniture_skill_05", 2, 1, 5, 3, 2, -1, -1, 150, -1},
        {111, 4, 2, 1, 2, "trophy_011", "Npc_HuShi_02", "h_name_woman_01", "h_desc_nurse_01",
         "h_furniture_skill_05", 2, 1, 5, 3, 3, -1, -1, 300, -1},
        {420, 50, 3, 5, 1, "kq_lvup_cleaner", "Npc_BaoJie_05", "h_name_man_10", "h_desc_cleaner_05",
         "h_furniture_skill_18", 1, 14, 13, 15, 13, 16, 13, 24000, -1},
        {330, 51, 20, 1, 1, "kq_lvup_cleaner", "Npc_QingJieGong_04", "h_name_man_17", "h_desc_handyman_01",
         "h_furniture_skill_17", 1, -1, -1, -1, -1, -1, -1, 0, -1},
        {331, 51, 20, 1, 2, "kq_lvup_cleaner", "Npc_QingJieGong_04", "h_name_man_17", "h_desc_handyman_01",
         "h_furniture_skill_17", 1, 13, 8, 36, 8, -1, -1, 300, -1},
        {610, 54, 19, 1, 1, "trophy_011", "Npc_HuShi_01", "h_name_woman_21", "h_desc_emer-nurse_01",
         "h_furniture_skill_41", -1, -1, -1, -1, -1, -1, -1, 0, -1},
        {616, 54, 19, 1, 7, "trophy_011", "Npc_HuShi_01", "h_name_woman_21", "h_desc_emer-nurse_01",
         "h_furniture_skill_41", 2, 28, -0.02f, 29, 13, -1, -1, 92480, -1},
        {617, 54, 19, 1, 8, "trophy_011", "Npc_HuShi_01", "h_name_woman_21", "h_desc_emer-nurse_01",
         "h_furniture_skill_12", 2, 28, -0.01f, 29, 16, -1, -1, 157216, -1},
        {640, 99, 14, 1, 1, "c_lvup_46", "Npc_41", "h_name_man_05", "h_desc_director", "h_furniture_skill_44",
         -1, -1, -1, -1, -1, -1, -1, 0, -1},
        {641, 99, 14, 1, 2, "c_lvup_46", "Npc_41", "h_name_man_05", "h_desc_director", "h_furniture_skill_44",
         1, 18, -0.3f, -1, -1, -1, -1, -1, 20},
        {649, 99, 14, 1, 10, "c_lvup_46", "Npc_41", "h_name_man_05", "h_desc_director",
         "h_furniture_skill_44", 1, 18, -0.04f, -1, -1, -1, -1, -1, 500},
        {10001, 0, 17, 1, 1, "c_lvup_61", "Ambulance", "h_name_man_13", "h_desc_doctor_03",
         "h_furniture_skill_12", 1, -1, -1, -1, -1, -1, -1, 0, -1},
        {10002, 0, 18, 1, 1, "trophy_011", "Npc_TuiChe", "h_name_man_13", "h_desc_doctor_03",
         "h_furniture_skill_12", 1, -1, -1, -1, -1, -1, -1, 0, -1},
        {10003, 55, 2, 1, 1, "trophy_011", "Npc_37", "h_name_man_13", "h_desc_doctor_03",
         "h_furniture_skill_12", 1, -1, -1, -1, -1, -1, -1, 0, -1},
    };
    for (const Card& e : cards) {
        const auto c = Table().getCell(e.id);
        // Ends the test before a missing card would be dereferenced below.
        ASSERT_NE(c, nullptr) << e.id;
        const auto row =
            std::make_tuple(c->hospital(), c->department(), c->roletype(), c->type(), c->level(), c->img(),
                            c->model(), c->name(), c->desc01(), c->desc02(), c->sexType());
        EXPECT_EQ(row, std::make_tuple(1, e.department, e.roletype, e.type, e.level, std::string(e.img),
                                       std::string(e.model), std::string(e.name), std::string(e.desc01),
                                       std::string(e.desc02), e.sexType))
            << "card " << e.id;
        EXPECT_EQ(Pairs(*c), (std::vector<std::tuple<int32_t, float>>{
                                 {e.type01, e.mount01}, {e.type02, e.mount02}, {e.type03, e.mount03}}))
            << "bonuses of card " << e.id;
        EXPECT_EQ(c->money(), e.money) << e.id;
        EXPECT_EQ(c->diamond(), e.diamond) << e.id;
        EXPECT_EQ(c->item(), -1) << e.id;
    }
}

// Checks the running sums that a staff member has gathered at a level, not the amount of a single
// card. The difference between two rows is what the higher levels add: 590 goes from -0.01 to
// -0.31, so its second card adds -0.3.
TEST(StaffConfigTest, ChainBonusTotals) {
    constexpr int32_t happy = 1, cure = 2, pay = 3, fix = 14, move = 15, ghost = 16, trash = 17, allCure = 18,
                      eat = 21;
    const struct {
        int32_t firstId, level, kind;
        float total;
    } cases[] = {
        {100, 1, cure, 0.0f},       {100, 1, pay, 0.0f},   {100, 3, cure, -0.4f},  {100, 3, pay, 6.0f},
        {110, 3, happy, 15.0f},     {110, 3, pay, 8.0f},   {590, 1, eat, -0.01f},  {590, 2, eat, -0.31f},
        {600, 1, eat, -0.3f},       {600, 2, eat, -0.4f},  {370, 1, trash, 3.0f},  {370, 10, trash, 89.0f},
        {420, 1, fix, 13.0f},       {420, 1, move, 13.0f}, {420, 1, ghost, 13.0f}, {640, 1, allCure, 0.0f},
        {640, 10, allCure, -0.99f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ChainTotal(c.firstId, c.level, c.kind), c.total)
            << "chain from " << c.firstId << " at level " << c.level << ", kind " << c.kind;
    EXPECT_EQ(CardAmount(379, trash), 20.0f) << "the toilet's fifth sweeper adds 20 at level 10";
    for (int32_t kind : {fix, move, ghost})
        EXPECT_EQ(CardAmount(421, kind), 7.0f) << "level 2 of the tool room's fifth handyman, kind " << kind;
    EXPECT_EQ(Table().getCell(110)->money(), 150.0f) << "hiring the first CosPlay nurse";
    EXPECT_EQ(Table().getCell(111)->money(), 300.0f) << "its upgrade to level 2";
}

// Turns the table around: for each bonus kind it collects the chains that carry it at some level.
// Chains are numbered from 1, so chain 1 is 100 to 109 and chain 55 is 640 to 649.
TEST(StaffConfigTest, EachBonusKindBelongsToItsChains) {
    // Both ends of a range are included: {2, 4} gives 2, 3 and 4, and {1, 1} gives just 1.
    const auto chains = [](std::vector<std::pair<int32_t, int32_t>> ranges) {
        std::set<int32_t> all;
        for (auto [first, last] : ranges)
            for (int32_t n = first; n <= last; ++n)
                all.insert(n);
        return all;
    };
    const std::map<int32_t, std::set<int32_t>> expected = {
        {1, chains({{2, 4}, {6, 8}, {10, 12}, {14, 16}, {18, 20}})},
        {2, chains({{1, 1}, {5, 5}, {9, 9}, {13, 13}, {17, 17}, {38, 45}})},
        {3, chains({{1, 20}, {38, 45}})},
        {9, chains({{21, 23}})},
        {10, chains({{21, 23}})},
        {13, chains({{24, 27}})},
        {14, chains({{30, 30}, {32, 33}})},
        {15, chains({{29, 33}})},
        {16, chains({{29, 29}, {31, 31}, {33, 33}})},
        {17, chains({{25, 25}, {27, 28}})},
        {18, chains({{55, 55}})},
        {19, chains({{46, 48}})},
        {21, chains({{49, 51}})},
        {22, chains({{46, 51}})},
        {25, chains({{34, 37}})},
        {26, chains({{34, 37}})},
        {28, chains({{52, 54}})},
        {29, chains({{52, 54}})},
        {36, chains({{24, 24}, {26, 26}})},
    };
    std::map<int32_t, std::set<int32_t>> actual;
    std::set<int32_t> thirdPair;
    for (int32_t id = 100; id <= 649; ++id) {
        const auto card = Table().getCell(id);
        // Integer division maps ten ids to one number: 100 and 109 both give 1, 110 gives 2 and
        // 649 gives 55.
        const int32_t chain = (id - 90) / 10;
        // Empty slots are skipped before the map is touched, so -1 gets no entry that would spoil
        // the comparison of the maps.
        for (const auto& [kind, amount] : Pairs(*card))
            if (kind > 0) actual[kind].insert(chain);
        if (card->type03() > 0) thirdPair.insert(chain);
        if (card->type02() == 36) {
            EXPECT_TRUE(chain == 24 || chain == 26) << id << ": 36 stands second";
        }
    }
    EXPECT_EQ(actual, expected);
    // Chain 33 starts at 420, the one chain whose cards fill the third slot.
    EXPECT_EQ(thirdPair, std::set<int32_t>{33});
}

TEST(StaffConfigTest, StaffIndexFindsTheSingleCards) {
    // Returns the key of the first matching row in table order, or an empty string when no row
    // matches. The return type is spelled out so that the key and the literal both become a
    // string.
    const auto firstCard = [](DepartmentType department, RoleType role) -> std::string {
        for (const auto& [key, card] : Table().AllData)
            if (card->department() == Num(department) && card->roletype() == Num(role) &&
                card->level() == 1 && card->type() == 1)
                return key;
        return "";
    };
    EXPECT_EQ(firstCard(DepartmentType::Unkown, RoleType::Ambulance), "10001");
    EXPECT_EQ(firstCard(DepartmentType::Unkown, RoleType::Stretcher), "10002");
    EXPECT_EQ(firstCard(DepartmentType::GuardRoom, RoleType::Nurse), "10003");
    for (const auto& [key, card] : Table().AllData)
        EXPECT_NE(card->roletype(), Num(RoleType::CureDoctor)) << key << ": no cure doctor card";
}

// TearDown runs even when the test body has failed, so the emptied instance does not stay behind
// for tests that run later in the same process.
class StaffConfigClearTest : public ::testing::Test {
  protected:
    void TearDown() override { StaffConfig::DestroyInstanceForTests(); }
};

TEST_F(StaffConfigClearTest, ClearEmptiesTheTableForGood) {
    StaffConfig& table = StaffConfig::getInstace();
    // Taken before Clear() on purpose: the last check needs a card that the table itself has
    // already let go.
    const auto held = table.getCell(649);
    table.Clear();
    // The row number does not follow the contents: it stays at 553 although no keys are left, so
    // it cannot be used to tell whether the table is filled.
    EXPECT_EQ(table.GetRowNum(), 553);
    EXPECT_TRUE(table.GetKeys().empty());
    EXPECT_EQ(table.getCell(100), nullptr);
    EXPECT_EQ(&StaffConfig::getInstace(), &table);
    EXPECT_EQ(StaffConfig::getInstace().AllData.Count(), 0u) << "nothing refills a cleared table";
    EXPECT_EQ(held->diamond(), 500) << "a card handed out before stays valid";
}

}  // namespace
