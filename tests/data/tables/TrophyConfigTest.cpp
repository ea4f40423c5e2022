/*
 * Pins the trophy table, 27 trophies with 20 levels each, against a description that is much
 * shorter than its 540 rows. Trophies() lists what the levels of a trophy share and names a ladder
 * from Ladders() for its conditions, while rarity and rewards are worked out from the level.
 * GroupByTrophyKey() regroups the live rows so that the two sides can be compared trophy by
 * trophy. Fixed sample rows check the same columns without those formulas. The test that clears
 * the shared instance runs in its own fixture, which destroys it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/TrophyConfig.h"
#include "hospital/DepartmentType.h"
#include "progression/TrophyType.h"

namespace {

using Config::TrophyCell;
using Config::TrophyConfig;

const TrophyConfig& Table() {
    return TrophyConfig::getInstace();
}

// "10/40/90" as the count ladders are written.
std::vector<int32_t> Counts(const std::string& text) {
    std::vector<int32_t> values;
    std::stringstream in(text);
    // "10/40" gives 10 and then 40. An empty item between two slashes would make std::stoi throw.
    for (std::string item; std::getline(in, item, '/');)
        values.push_back(std::stoi(item));
    return values;
}

// Built on the first call and then shared by reference. A ladder has 20 values, one per level, and
// its label is the text that Trophies() refers to. Most labels state the rule: "base x 3" has 120
// at level 2, three times the 40 of "base", and "level x (level + 5)" ends with 20 x 25 = 500.
const std::map<std::string, std::vector<int32_t>>& Ladders() {
    static const std::map<std::string, std::vector<int32_t>> ladders = {
        {"base", Counts("10/40/90/160/250/400/650/1000/1600/2500/3500/4500/6500/9000/11000/13000/17000/22000/"
                        "26000/34000")},
        {"base x 2",
         Counts("20/80/180/320/500/800/1300/2000/3200/5000/7000/9000/13000/18000/22000/26000/34000/"
                "44000/52000/68000")},
        {"base x 3", Counts("30/120/270/480/750/1200/1950/3000/4800/7500/10500/13500/19500/27000/33000/39000/"
                            "51000/66000/78000/102000")},
        {"base x 0.6",
         Counts("6/24/54/96/150/240/390/600/960/1500/2100/2700/3900/5400/6600/7800/10200/13200/15600/20400")},
        {"base x 0.4",
         Counts("4/16/36/64/100/160/260/400/640/1000/1400/1800/2600/3600/4400/5200/6800/8800/10400/13600")},
        {"money",
         Counts("20000/48000/108000/192000/300000/480000/780000/1200000/1920000/3000000/4200000/5400000/"
                "7800000/10800000/13200000/15600000/20400000/26400000/31200000/40800000")},
        {"sign-in",
         Counts("4/10/18/32/50/80/130/200/320/500/700/900/1300/1800/2200/2600/3400/4400/5200/6800")},
        {"level + 1", Counts("2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/19/20/21")},
        {"4 x level - 2", Counts("2/6/10/14/18/22/26/30/34/38/42/46/50/54/58/62/66/70/74/78")},
        {"level x (level + 5)",
         Counts("6/14/24/36/50/66/84/104/126/150/176/204/234/266/300/336/374/414/456/500")},
    };
    return ladders;
}

// What the 20 rows of a trophy have in common. The pair of logic and type identifies it, nn is the
// ending of its three text keys, and ladder must be a label in Ladders(), since the lookup with
// at() throws on an unknown one.
struct Trophy {
    TrophyType logic;
    DepartmentType type;
    const char* nn;
    const char* icon;
    const char* ladder;
};

// The trophies in table order.
const std::vector<Trophy>& Trophies() {
    using L = TrophyType;
    using D = DepartmentType;
    // The position decides the keys: the trophy at index c owns 100 + 20 x c up to 19 more.
    // GoldMoney at index 6 therefore starts at 220, and inserting a line in the middle moves the
    // expected keys of those after it.
    static const std::vector<Trophy> trophies = {
        {L::CurePatient, D::All, "01", "trophy_001", "base x 2"},
        {L::CurePatient, D::Poor, "16", "trophy_002", "base x 3"},
        {L::CurePatient, D::Phone, "17", "trophy_003", "base x 3"},
        {L::CurePatient, D::OCD, "18", "trophy_004", "base x 3"},
        {L::CurePatient, D::CosPlay, "19", "trophy_005", "base x 3"},
        {L::CurePatient, D::BigHead, "20", "trophy_006", "base x 3"},
        {L::GoldMoney, D::All, "02", "trophy_007", "money"},
        {L::FinishEvent, D::All, "04", "trophy_020", "base"},
        {L::SignIn, D::All, "05", "trophy_009", "sign-in"},
        {L::EmployNurse, D::All, "07", "trophy_011", "level + 1"},
        {L::DailyMission, D::All, "09", "trophy_013", "base x 2"},
        {L::WeeklyMission, D::All, "10", "trophy_014", "base"},
        {L::DailyRewardBox, D::All, "11", "trophy_015", "base x 0.6"},
        {L::WeeklyRewardBox, D::All, "12", "trophy_016", "base x 0.4"},
        {L::SlotReward, D::All, "13", "trophy_017", "base"},
        {L::HidePatientTypeNum, D::All, "14", "trophy_018", "4 x level - 2"},
        {L::CureHidePatient, D::All, "15", "trophy_019", "base x 3"},
        {L::CurePatient, D::Frog, "30", "trophy_026", "base x 3"},
        {L::CurePatient, D::Zombie, "31", "trophy_027", "base x 3"},
        {L::OnlineRewardBox, D::All, "28", "trophy_034", "base"},
        {L::WatchAd, D::All, "29", "trophy_031", "base"},
        {L::UnlockFurniture, D::All, "34", "c_lvup_32", "level x (level + 5)"},
        {L::UpgradeFurniture, D::All, "35", "c_lvup_33", "base x 0.6"},
        {L::FixEquipment, D::All, "36", "kq_lvup_repair", "level x (level + 5)"},
        {L::CleanTrash, D::All, "37", "c_room_clean", "base x 0.6"},
        {L::CatchGhost, D::All, "38", "kq_lvup_ghost", "level x (level + 5)"},
        {L::ClickCarAward, D::All, "39", "c_lvup_42", "base"},
    };
    return trophies;
}

// The trophy manager's view: rows grouped by "logic_type" in the order the keys first appear.
struct Group {
    // Logic and type joined by an underscore, such as "100_-1" for cured patients of all
    // departments.
    std::string key;
    std::vector<std::shared_ptr<const TrophyCell>> levels;
};

std::vector<Group> GroupByTrophyKey() {
    std::vector<Group> groups;
    // Maps a trophy key to its index in groups. The map itself sorts its keys as text, so the
    // order of first appearance is kept by the vector.
    std::map<std::string, size_t> place;
    for (const auto& [key, row] : Table().AllData) {
        const std::string trophyKey = std::to_string(row->logic()) + "_" + std::to_string(row->type());
        // groups.size() is the index the new group will get, so it has to be read before the
        // push_back. For a known key emplace changes nothing, and the iterator gives the index
        // stored earlier.
        const auto [it, added] = place.emplace(trophyKey, groups.size());
        if (added) groups.push_back({trophyKey, {}});
        groups[it->second].levels.push_back(row);
    }
    return groups;
}

TEST(TrophyConfigTest, KeysAndLookups) {
    std::vector<std::string> expected;
    for (int32_t key = 100; key <= 639; ++key)
        expected.push_back(std::to_string(key));
    EXPECT_EQ(Table().GetKeys(), expected);
    EXPECT_EQ(Table().GetRowNum(), 540);
    EXPECT_EQ(&TrophyConfig::getInstace(), &Table());
    // Compares pointers, so both lookups must lead to one row object.
    EXPECT_EQ(Table().getCell(120), Table().getCell("120"));
    // Key 120 is 20 after the first key, so it opens the second trophy.
    EXPECT_EQ(Table().getCell(120)->type(), 1) << "level 1 of the trophy 100_1";
    // The neighbours of the valid range, and spellings that would parse to 100 but are not the
    // stored key.
    for (const char* key : {"99", "640", "0100", "", " 100"})
        EXPECT_EQ(Table().getCell(key), nullptr) << "'" << key << "'";
    EXPECT_EQ(Table().getCell(-1), nullptr);
    EXPECT_EQ(Table().getCell(640), nullptr);
}

// Walks both lists side by side and derives each expected row from the trophy's entry and the
// level alone.
TEST(TrophyConfigTest, TwentySevenTrophiesOfTwentyLevels) {
    const std::vector<Group> groups = GroupByTrophyKey();
    ASSERT_EQ(groups.size(), Trophies().size());
    for (size_t c = 0; c < groups.size(); ++c) {
        const Trophy& t = Trophies()[c];
        const std::string key = std::to_string(static_cast<int32_t>(t.logic)) + "_" +
                                std::to_string(static_cast<int32_t>(t.type));
        const std::string nn = t.nn;
        EXPECT_EQ(groups[c].key, key) << "trophy " << c + 1;
        // The loop below indexes levels 1 to 20 directly, so a short group has to stop the test
        // here.
        ASSERT_EQ(groups[c].levels.size(), 20u) << key;
        const std::vector<int32_t>& ladder = Ladders().at(t.ladder);
        // The nurse trophy gives money but no diamonds at any level; its diamond column stays at
        // -1.
        const bool paysDiamonds = t.logic != TrophyType::EmployNurse;
        int32_t diamonds = 0;
        for (int32_t level = 1; level <= 20; ++level) {
            const TrophyCell& row = *groups[c].levels[level - 1];
            EXPECT_EQ(row.level(), level) << key;
            // Ties the grouped view to the keys. With c = 9 and level 20 the key is 100 + 180 + 19
            // = 299, and its lookup must return this very object.
            EXPECT_EQ(Table().getCell(static_cast<int32_t>(100 + 20 * c + level - 1)).get(), &row)
                << key << " level " << level;
            EXPECT_EQ(std::tie(row.name_lan(), row.desc_lan(), row.desc02_lan(), row.icon()),
                      std::make_tuple("h_trophy_name_" + nn, "h_trophy_desc_" + nn, "h_trophy_bala_" + nn,
                                      std::string(t.icon)))
                << key << " level " << level;
            // The name text is not written out here; it must be filled in and the same on all
            // levels of the trophy.
            EXPECT_EQ(row.name(), groups[c].levels[0]->name()) << key;
            EXPECT_FALSE(row.name().empty()) << key;
            EXPECT_EQ(row.cond01(), ladder[level - 1]) << key << " level " << level;
            // Steps up at levels 3, 6, 10 and 15, so the five grades cover 2, 3, 4, 5 and 6
            // levels.
            const int32_t rare = level <= 2 ? 1 : level <= 5 ? 2 : level <= 9 ? 3 : level <= 14 ? 4 : 5;
            // The first four levels have amounts of their own. From level 5 on the rule is (level
            // - 2) x 1000, which gives 3000 at level 5 and 18000 at level 20.
            const int32_t money =
                level <= 4 ? std::vector<int32_t>{600, 1000, 1700, 2200}[level - 1] : (level - 2) * 1000;
            const int32_t diamond = !paysDiamonds ? -1 : level <= 5 ? -1 : level <= 10 ? 1 : 2;
            EXPECT_EQ(std::make_tuple(row.rare(), row.money(), row.diamond()),
                      std::make_tuple(rare, money, diamond))
                << key << " level " << level;
            EXPECT_EQ(std::make_tuple(row.cond02(), row.cond03(), row.item()), std::make_tuple(-1, -1, -1))
                << key;
            // Level 1 has no row before it. A condition must be strictly higher than the last one,
            // while the rarity may stay the same.
            if (level > 1) {
                EXPECT_GT(row.cond01(), groups[c].levels[level - 2]->cond01()) << key << " rises";
                EXPECT_GE(row.rare(), groups[c].levels[level - 2]->rare()) << key;
            }
            // The value -1 stands for no diamonds and must stay out of the sum. Levels 6 to 10
            // give 1 each and levels 11 to 20 give 2 each, so a paying trophy reaches 5 + 20 = 25.
            if (row.diamond() > 0) diamonds += row.diamond();
        }
        EXPECT_EQ(diamonds, paysDiamonds ? 25 : 0) << key << " diamonds in all";
    }
}

TEST(TrophyConfigTest, GoldenRows) {
    // The samples from the first trophy lie on both sides of the steps: levels 2 and 3, 5 and 6, 9
    // and 10, and 14 and 15 for rarity, 5 and 6 and 10 and 11 for diamonds. The last row is the
    // final key of the table.
    const struct {
        int32_t key, logic, type, level, rare, cond01, money, diamond;
        const char *nn, *icon;
    } rows[] = {
        {100, 100, -1, 1, 1, 20, 600, -1, "01", "trophy_001"},
        {101, 100, -1, 2, 1, 80, 1000, -1, "01", "trophy_001"},
        {102, 100, -1, 3, 2, 180, 1700, -1, "01", "trophy_001"},
        {103, 100, -1, 4, 2, 320, 2200, -1, "01", "trophy_001"},
        {104, 100, -1, 5, 2, 500, 3000, -1, "01", "trophy_001"},
        {105, 100, -1, 6, 3, 800, 4000, 1, "01", "trophy_001"},
        {108, 100, -1, 9, 3, 3200, 7000, 1, "01", "trophy_001"},
        {109, 100, -1, 10, 4, 5000, 8000, 1, "01", "trophy_001"},
        {110, 100, -1, 11, 4, 7000, 9000, 2, "01", "trophy_001"},
        {113, 100, -1, 14, 4, 18000, 12000, 2, "01", "trophy_001"},
        {114, 100, -1, 15, 5, 22000, 13000, 2, "01", "trophy_001"},
        {220, 101, -1, 1, 1, 20000, 600, -1, "02", "trophy_007"},
        {239, 101, -1, 20, 5, 40800000, 18000, 2, "02", "trophy_007"},
        {260, 104, -1, 1, 1, 4, 600, -1, "05", "trophy_009"},
        {261, 104, -1, 2, 1, 10, 1000, -1, "05", "trophy_009"},
        {262, 104, -1, 3, 2, 18, 1700, -1, "05", "trophy_009"},
        {299, 106, -1, 20, 5, 21, 18000, -1, "07", "trophy_011"},
        {639, 123, -1, 20, 5, 34000, 18000, 2, "39", "c_lvup_42"},
    };
    for (const auto& e : rows) {
        const auto row = Table().getCell(e.key);
        // Ends the test before a missing row would be dereferenced.
        ASSERT_NE(row, nullptr) << e.key;
        const std::string nn = e.nn;
        EXPECT_EQ(std::make_tuple(row->logic(), row->type(), row->level(), row->rare(), row->cond01(),
                                  row->money(), row->diamond(), row->item(), row->cond02(), row->cond03()),
                  std::make_tuple(e.logic, e.type, e.level, e.rare, e.cond01, e.money, e.diamond, -1, -1, -1))
            << "row " << e.key;
        // std::tie refers to the strings in the row, while the expected side builds its three text
        // keys from the same two-digit ending.
        EXPECT_EQ(std::tie(row->name_lan(), row->desc_lan(), row->desc02_lan(), row->icon()),
                  std::make_tuple("h_trophy_name_" + nn, "h_trophy_desc_" + nn, "h_trophy_bala_" + nn,
                                  std::string(e.icon)))
            << "row " << e.key;
    }
}

TEST(TrophyConfigTest, KindsAndDepartmentsWithoutRows) {
    int32_t largest = 0;
    for (const auto& [key, row] : Table().AllData) {
        // Casting an integer to the enum succeeds for numbers without a name too, so the result
        // has to be checked separately.
        EXPECT_TRUE(engine::IsDefined(static_cast<TrophyType>(row->logic()))) << key;
        // Logic numbers that no row in the table uses.
        for (int32_t none : {102, 105, 107, 122})
            EXPECT_NE(row->logic(), none) << key;
        EXPECT_NE(row->type(), static_cast<int32_t>(DepartmentType::GreenHat)) << key;
        if (row->logic() != static_cast<int32_t>(TrophyType::CurePatient)) {
            EXPECT_EQ(row->type(), -1) << key << ": only cure trophies count per department";
        }
        largest = std::max(largest, row->cond01());
    }
    // The highest condition is level 20 of the money trophy, key 239. It is far below the limit of
    // a 32-bit integer.
    EXPECT_EQ(largest, 40800000);
}

class TrophyConfigClearTest : public ::testing::Test {
  protected:
    // Runs after a failed test body as well, so the cleared instance is not left to tests that
    // follow in the same process.
    void TearDown() override { TrophyConfig::DestroyInstanceForTests(); }
};

TEST_F(TrophyConfigClearTest, ClearEmptiesTheTableForGood) {
    TrophyConfig& table = TrophyConfig::getInstace();
    // Held from before Clear(), so the last check can show that the row outlives its place in the
    // table.
    const auto held = table.getCell(639);
    table.Clear();
    EXPECT_TRUE(table.GetKeys().empty());
    // The row number keeps its value of 540 while the keys are gone, so it says nothing about
    // whether rows are present.
    EXPECT_EQ(table.GetRowNum(), 540);
    EXPECT_EQ(table.getCell(100), nullptr);
    EXPECT_EQ(&TrophyConfig::getInstace(), &table);
    EXPECT_EQ(held->cond01(), 34000) << "a row handed out before stays valid";
}

}  // namespace
