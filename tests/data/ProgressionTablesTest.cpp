/*
 * Checks the progression configuration tables against fixed expectations: row counts, key order,
 * chosen rows and rules that hold across a table. The tests fetch the shared table objects through
 * getInstace and look rows up by integer id with getCell, or walk AllData with its text keys.
 * Nothing here changes a table, so the tests do not depend on running in a particular order. The
 * expected numbers are written out by hand, so an intended change to the table data has to be
 * matched here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/BpMainConfig.h"
#include "data/DaysLoginConfig.h"
#include "data/IllusDepartRoleConfig.h"
#include "data/LevelConfig.h"
#include "data/MissionLifetimeConfig.h"
#include "data/MissionRewardConfig.h"
#include "data/MissionsConfig.h"
#include "data/MissionsRandomConfig.h"
#include "data/OfflineConfig.h"
#include "data/OnlineConfig.h"
#include "data/SlotConfig.h"
#include "engine/base/EnumNames.h"
#include "progression/MissionType.h"
#include "progression/MissionsSubType.h"
#include "progression/RandMissionType.h"

namespace {

// Takes the table type as a template argument because the tables are reached through their own
// static accessor. The order of the returned keys matters: callers compare it, not just the set of
// keys.
template <class Table>
std::vector<std::string> KeysOf() {
    return Table::getInstace().GetKeys();
}

// Both ends are included, so Range(1, 7) gives seven keys, "1" to "7". The ids become text because
// GetKeys returns strings. If first is greater than last the result is empty.
std::vector<std::string> Range(int first, int last) {
    std::vector<std::string> keys;
    for (int id = first; id <= last; ++id)
        keys.push_back(std::to_string(id));
    return keys;
}

// Keeps the parts in the order given and does not sort or drop repeats, so a key that is out of
// numeric order in a table can be expressed by where its part stands.
std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Compares the row count and the key list separately, so a table whose reported count disagrees
// with its own keys fails too. For Slot the expected order has 111 between 103 and 104: the test
// pins the order of the rows, not the numeric order of the ids.
TEST(ProgressionTablesTest, RowCountsAndKeyOrder) {
    const struct {
        const char* table;
        int32_t rowNum;
        std::vector<std::string> keys;
    } cases[] = {
        {"Level", Config::LevelConfig::getInstace().GetRowNum(), Range(1, 100)},
        {"Missions", Config::MissionsConfig::getInstace().GetRowNum(),
         Concat({Range(100, 111), {"199"}, Range(200, 211), {"299"}})},
        {"MissionReward", Config::MissionRewardConfig::getInstace().GetRowNum(),
         Concat({Range(101, 105), Range(201, 205)})},
        {"MissionsRandom", Config::MissionsRandomConfig::getInstace().GetRowNum(), Range(100, 104)},
        {"MissionLifetime", Config::MissionLifetimeConfig::getInstace().GetRowNum(), Range(100, 105)},
        {"DaysLogin", Config::DaysLoginConfig::getInstace().GetRowNum(), Range(1, 7)},
        {"Online", Config::OnlineConfig::getInstace().GetRowNum(), Range(1, 9)},
        {"Offline", Config::OfflineConfig::getInstace().GetRowNum(), Range(1, 9)},
        {"Slot", Config::SlotConfig::getInstace().GetRowNum(),
         Concat({Range(100, 103), {"111"}, Range(104, 110)})},
        {"BpMain", Config::BpMainConfig::getInstace().GetRowNum(), Range(0, 30)},
        {"IllusDepartRole", Config::IllusDepartRoleConfig::getInstace().GetRowNum(), Range(100, 126)},
    };
    // Must list the tables in the same order as cases, because the loop below pairs the two lists
    // by index. A table added to one list has to be added to the other at the same position.
    const std::vector<std::vector<std::string>> actual = {
        KeysOf<Config::LevelConfig>(),
        KeysOf<Config::MissionsConfig>(),
        KeysOf<Config::MissionRewardConfig>(),
        KeysOf<Config::MissionsRandomConfig>(),
        KeysOf<Config::MissionLifetimeConfig>(),
        KeysOf<Config::DaysLoginConfig>(),
        KeysOf<Config::OnlineConfig>(),
        KeysOf<Config::OfflineConfig>(),
        KeysOf<Config::SlotConfig>(),
        KeysOf<Config::BpMainConfig>(),
        KeysOf<Config::IllusDepartRoleConfig>(),
    };
    // The table name is streamed into both checks because the index alone would not tell which
    // table failed.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].rowNum, static_cast<int32_t>(cases[i].keys.size())) << cases[i].table;
        EXPECT_EQ(actual[i], cases[i].keys) << cases[i].table;
    }
}

// Samples levels on both sides of places where a column changes, instead of repeating all hundred
// rows. Levels 14 and 15, for example, catch money going from 10 to 20, and levels 29 and 30 catch
// it going from 20 to 30.
TEST(ProgressionTablesTest, LevelTableGoldenRows) {
    const struct {
        int32_t level;
        int64_t exp;
        int32_t money, diamond, item, system, ranklevel;
    } rows[] = {
        {1, 0, 5, 0, 107, -1, 1},       {2, 10, 6, 1, -1, -1, 1},       {3, 15, 7, 0, 107, -1, 1},
        {6, 40, 10, 1, -1, -1, 2},      {8, 70, 10, 2, -1, -1, 2},      {14, 300, 10, 2, -1, -1, 4},
        {15, 400, 20, 0, 107, -1, 4},   {21, 1000, 20, 0, 107, -1, 6},  {22, 1100, 20, 2, -1, -1, 6},
        {23, 1200, 20, 2, 107, -1, 6},  {29, 1800, 20, 2, 107, -1, 8},  {30, 1900, 30, 2, -1, -1, 8},
        {41, 3000, 30, 2, 107, -1, 11}, {100, 8900, 30, 2, -1, -1, 11},
    };
    const auto& table = Config::LevelConfig::getInstace();
    for (const auto& r : rows) {
        const auto cell = table.getCell(r.level);
        // Has to be an ASSERT: the lines below dereference the cell, so the test must stop here if
        // the level has no row.
        ASSERT_NE(cell, nullptr) << r.level;
        EXPECT_EQ(cell->exp(), r.exp) << "level " << r.level;
        EXPECT_EQ(cell->money(), r.money) << "level " << r.level;
        EXPECT_EQ(cell->diamond(), r.diamond) << "level " << r.level;
        EXPECT_EQ(cell->item(), r.item) << "level " << r.level;
        EXPECT_EQ(cell->system(), r.system) << "level " << r.level;
        EXPECT_EQ(cell->ranklevel(), r.ranklevel) << "level " << r.level;
    }
    // The ids just outside 1 to 100 must give a null cell, not the nearest row.
    EXPECT_EQ(table.getCell(0), nullptr);
    EXPECT_EQ(table.getCell(101), nullptr);
}

// Finds the levels at which ranklevel changes. The walk relies on AllData yielding levels in
// ascending numeric order; sorted as text, "10" would come before "2" and produce extra changes.
TEST(ProgressionTablesTest, FirstLevelOfEachRank) {
    std::vector<int32_t> firstLevels;
    // Starts at a value that differs from the first row's rank of 1, so level 1 is itself
    // recorded. Levels 2 to 4 keep rank 1 and add nothing, then level 5 is the next entry.
    int32_t lastRank = 0;
    for (const auto& [key, cell] : Config::LevelConfig::getInstace().AllData) {
        if (cell->ranklevel() != lastRank) firstLevels.push_back(std::stoi(key));
        lastRank = cell->ranklevel();
    }
    // A new rank starts every four levels up to 41, which gives eleven ranks. Since 41 is the last
    // entry, levels 41 to 100 share one rank.
    EXPECT_EQ(firstLevels, (std::vector<int32_t>{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41}));
}

TEST(ProgressionTablesTest, MissionsAreDailyThenWeeklyAndNamedByKnownKinds) {
    std::vector<int32_t> types;
    for (const auto& [key, cell] : Config::MissionsConfig::getInstace().AllData) {
        types.push_back(cell->task_type());
        // The subtype is a plain integer in the table, so a number without a matching enum member
        // would go unnoticed at the cast. IsDefined catches that, and the key in the message names
        // the row.
        EXPECT_TRUE(engine::IsDefined(static_cast<MissionsSubType>(cell->task_subtype()))) << key;
    }
    // The first 13 rows are keys 100 to 111 plus 199. Growing the vector to 26 fills just the 13
    // new places with Weekly, for keys 200 to 211 plus 299, and leaves the Daily ones as they are.
    std::vector<int32_t> expected(13, static_cast<int32_t>(MissionType::Daily));
    expected.resize(26, static_cast<int32_t>(MissionType::Weekly));
    EXPECT_EQ(types, expected);

    const auto weeklyAll = Config::MissionsConfig::getInstace().getCell(299);
    EXPECT_EQ(weeklyAll->task_subtype(), static_cast<int32_t>(MissionsSubType::CompleteAll));
    EXPECT_EQ(weeklyAll->complete_condition(), 66);
    EXPECT_EQ(weeklyAll->task_desc(), "h_missionname_11");
    EXPECT_EQ(Config::MissionsConfig::getInstace().getCell(102)->task_exp(), 200);
}

TEST(ProgressionTablesTest, RewardChestsAndRandomMissions) {
    const auto chest = Config::MissionRewardConfig::getInstace().getCell(205);
    EXPECT_EQ(chest->reward_type(), 2);
    EXPECT_EQ(chest->active_exp(), 1500);
    EXPECT_EQ(chest->itemicon(), "kq_projectbox03");
    // The five reward columns are gathered into one vector so that a mismatch prints them
    // together. The last two hold -1 in this row, and an item id may repeat, as 203 does.
    EXPECT_EQ((std::vector<int32_t>{chest->reward_items01(), chest->reward_items02(), chest->reward_items03(),
                                    chest->reward_items04(), chest->reward_items05()}),
              (std::vector<int32_t>{203, 203, 202, -1, -1}));

    std::vector<RandMissionType> kinds;
    for (const auto& [key, cell] : Config::MissionsRandomConfig::getInstace().AllData)
        kinds.push_back(static_cast<RandMissionType>(cell->task_subtype()));
    // Compares the kinds in row order, so swapping two rows fails even though the same kinds would
    // still be present.
    EXPECT_EQ(kinds, (std::vector<RandMissionType>{
                         RandMissionType::UpgradeDepart, RandMissionType::Slot, RandMissionType::CurePatient,
                         RandMissionType::CureGoldMoney, RandMissionType::ClickCarAward}));
    EXPECT_FLOAT_EQ(Config::MissionsRandomConfig::getInstace().getCell(101)->bonus_item01(), 8.0f);
}

TEST(ProgressionTablesTest, SignInOnlineAndOffline) {
    EXPECT_EQ(Config::DaysLoginConfig::getInstace().getCell(7)->itemId(), 204);
    const auto chest = Config::OnlineConfig::getInstace().getCell(9);
    EXPECT_EQ(chest->time(), 120);
    EXPECT_EQ(chest->icon(), "h_timeturesure_03");
    EXPECT_EQ(chest->item_id01(), 202);
    EXPECT_EQ(chest->item_id02(), 107);
    EXPECT_EQ(Config::OnlineConfig::getInstace().getCell(10), nullptr) << "no chest after the ninth";
    EXPECT_EQ(Config::OfflineConfig::getInstace().getCell(9)->max_time(), 1440);
}

TEST(ProgressionTablesTest, PrizeWheelWeights) {
    const auto& table = Config::SlotConfig::getInstace();
    int32_t total = 0;
    std::set<int32_t> weightless;
    // Walks the ids by number, which works although 111 is stored out of order: the twelve rows
    // cover 100 to 111 without a gap. A gap would make getCell return null and stop the test at
    // the ASSERT.
    for (int32_t id = 100; id < 100 + table.GetRowNum(); ++id) {
        const auto cell = table.getCell(id);
        ASSERT_NE(cell, nullptr) << id;
        total += cell->weight();
        if (cell->weight() == 0) weightless.insert(id);
    }
    // The sum is pinned because the share of a single entry depends on it: id 111 with weight 50
    // is 50 of 4050. Changing one weight therefore shifts the share of the others.
    EXPECT_EQ(total, 4050);
    EXPECT_EQ(weightless, (std::set<int32_t>{104, 105, 106, 108, 109}));
    EXPECT_EQ(table.getCell(111)->itemId(), 101);
    EXPECT_EQ(table.getCell(111)->weight(), 50);
    EXPECT_EQ(table.getCell(100)->itemId(), -1) << "the empty field";
}

// The key doubles as the step number, so need_exp is a running total: step 0 needs 0, step 1 needs
// 350 and step 30 needs 10500.
TEST(ProgressionTablesTest, BattlePassStepsCostThreeHundredFiftyEach) {
    for (const auto& [key, cell] : Config::BpMainConfig::getInstace().AllData)
        EXPECT_EQ(cell->need_exp(), 350 * std::stoi(key)) << key;
    const auto last = Config::BpMainConfig::getInstace().getCell(30);
    EXPECT_EQ(last->bpreward_items03(), 4);
    EXPECT_EQ(last->itemmount03(), 20);
}

TEST(ProgressionTablesTest, IllustrationScenesLeaveEmptyVectorsAsOneZero) {
    const auto& table = Config::IllusDepartRoleConfig::getInstace();
    const std::set<std::string> emptyFigure = {"110", "112", "113", "117", "118", "121"};
    const std::set<std::string> emptyDevice = {"123", "125"};
    for (const auto& [key, cell] : table.AllData) {
        // An empty vector in this table is stored as a single zero, not as no elements, so its
        // size is 1 where a filled one has 3. Code that reads y or z has to check the size first.
        const size_t figure = emptyFigure.contains(key) ? 1 : 3;
        const size_t device = emptyDevice.contains(key) ? 1 : 3;
        EXPECT_EQ(cell->rolepos().size(), figure) << key;
        EXPECT_EQ(cell->roledir().size(), figure) << key;
        EXPECT_EQ(cell->devpos().size(), device) << key;
        EXPECT_EQ(cell->devdir().size(), device) << key;
        // Rows without a figure must also carry the matching role columns, a roletype of 0 and a
        // role of -1, so the three signs of a missing figure agree.
        if (figure == 1) {
            EXPECT_EQ(cell->rolepos(), std::vector<float>{0.0f}) << key;
            EXPECT_EQ(cell->roletype(), 0) << key;
            EXPECT_EQ(cell->role(), -1) << key;
        }
    }
    const auto dean = table.getCell(124);
    EXPECT_EQ(dean->type(), 99);
    EXPECT_EQ(dean->roletype(), 14);
    EXPECT_EQ(dean->role(), 640);
    EXPECT_EQ(dean->rolepos(), (std::vector<float>{0.0f, -0.2f, 0.0f}));
    EXPECT_EQ(dean->devdir(), (std::vector<int32_t>{0, 90, 0}));
    const auto guard = table.getCell(126);
    EXPECT_EQ(guard->roledir(), (std::vector<int32_t>{0, -135, 0}));
    EXPECT_FLOAT_EQ(table.getCell(120)->rolepos()[0], 0.095f);
}

}  // namespace
