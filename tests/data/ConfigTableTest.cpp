/*
 * Tests the table template that the config tables share: building on first use, lookup by key
 * text, row order and clearing. Two small probe tables show what real tables cannot, namely when
 * the rows are filled in and what a repeated key does. The remaining tests use shipped tables with
 * gaps or unusual order in their ids. Instances are shared by the whole process, so the fixture
 * drops those that a test may have altered.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/BpMainConfig.h"
#include "data/ConfigTable.h"
#include "data/LevelConfig.h"
#include "data/MissionsConfig.h"
#include "data/SlotConfig.h"

namespace {

// A table that records how it is built.
struct ProbeCell {
    int32_t value;
};

// The constructor and InitData are private, so the base template has to be a friend to build and
// fill the table.
class ProbeConfig : public Config::ConfigTable<ProbeConfig, ProbeCell> {
    friend class Config::ConfigTable<ProbeConfig, ProbeCell>;
    ProbeConfig() : ConfigTable(3) {}
    void InitData() {
        // Both statics record the build from inside; they belong to the class, so they keep their
        // values when the instance is destroyed.
        ++initCount;
        // getInstace already answers while the rows are being added.
        sameInstanceWhileFilling = &getInstace() == this && AllData.Count() == 0;
        // The three keys cover a positive number, a negative number and plain text.
        AddRows({{"7", {7}}, {"-2", {-2}}, {"Npc_idle", {1}}});
    }

  public:
    inline static int initCount = 0;
    inline static bool sameInstanceWhileFilling = false;
};

// Two rows share the key "1" with different values, so neither could quietly stand for the other.
class ProbeDuplicateConfig : public Config::ConfigTable<ProbeDuplicateConfig, ProbeCell> {
    friend class Config::ConfigTable<ProbeDuplicateConfig, ProbeCell>;
    ProbeDuplicateConfig() : ConfigTable(2) {}
    void InitData() { AddRows({{"1", {1}}, {"1", {2}}}); }
};

class ConfigTableTest : public ::testing::Test {
  protected:
    // Runs after each test, whether or not it built these tables. SlotConfig is included because
    // one test clears it, and a cleared table would stay empty for the next test.
    void TearDown() override {
        ProbeConfig::DestroyInstanceForTests();
        ProbeDuplicateConfig::DestroyInstanceForTests();
        Config::SlotConfig::DestroyInstanceForTests();
    }
};

TEST_F(ConfigTableTest, BuildsOnceAndPublishesBeforeFilling) {
    // An earlier test may have built the table already, so the count starts again from zero before
    // the first access.
    ProbeConfig::initCount = 0;
    ProbeConfig& first = ProbeConfig::getInstace();
    ProbeConfig& second = ProbeConfig::getInstace();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(ProbeConfig::initCount, 1);
    EXPECT_TRUE(ProbeConfig::sameInstanceWhileFilling);
    EXPECT_EQ(first.AllData.Count(), 3u);
}

TEST_F(ConfigTableTest, LooksUpExactKeyText) {
    const ProbeConfig& table = ProbeConfig::getInstace();
    ASSERT_NE(table.getCell(7), nullptr);
    EXPECT_EQ(table.getCell(7)->value, 7);
    EXPECT_EQ(table.getCell(-2)->value, -2) << "a negative id looks up its text with a minus sign";
    EXPECT_EQ(table.getCell("007"), nullptr) << "leading zeros are a different key";
    EXPECT_EQ(table.getCell(" 7"), nullptr);
    EXPECT_EQ(table.getCell(""), nullptr);
    EXPECT_EQ(table.getCell("npc_idle"), nullptr) << "keys are case-sensitive";
    EXPECT_NE(table.getCell(std::string("Npc_idle")), nullptr);
    // Null text throws, whereas an unknown or empty key merely gives a null row.
    const char* missing = nullptr;
    EXPECT_THROW(table.getCell(missing), std::invalid_argument);
}

TEST_F(ConfigTableTest, RepeatedKeyIsRejected) {
    // The error comes out of the first access, because that is when the rows are added.
    EXPECT_THROW(ProbeDuplicateConfig::getInstace(), std::logic_error);
}

TEST_F(ConfigTableTest, KeysFollowRowOrderNotKeyOrder) {
    // Key 111 stands between 103 and 104, so a table that sorted its keys would fail here.
    const std::vector<std::string> expected = {"100", "101", "102", "103", "111", "104",
                                               "105", "106", "107", "108", "109", "110"};
    EXPECT_EQ(Config::SlotConfig::getInstace().GetKeys(), expected);

    std::vector<std::string> keys = Config::SlotConfig::getInstace().GetKeys();
    keys.clear();
    EXPECT_EQ(Config::SlotConfig::getInstace().GetKeys().size(), 12u) << "the key list is the caller's copy";
}

TEST_F(ConfigTableTest, IntegerLookups) {
    EXPECT_NE(Config::BpMainConfig::getInstace().getCell(0), nullptr) << "key \"0\" exists";
    EXPECT_EQ(Config::BpMainConfig::getInstace().getCell(-1), nullptr);
    EXPECT_EQ(Config::SlotConfig::getInstace().getCell(-1), nullptr);
    EXPECT_NE(Config::LevelConfig::getInstace().getCell(7), nullptr);
    EXPECT_EQ(Config::LevelConfig::getInstace().getCell("007"), nullptr);
}

TEST_F(ConfigTableTest, ClearEmptiesForGoodButKeepsRowCountAndHandedOutRows) {
    Config::SlotConfig& table = Config::SlotConfig::getInstace();
    // The row is held across Clear to show that whoever has it can still read it afterwards.
    const auto held = table.getCell(111);
    ASSERT_NE(held, nullptr);

    table.Clear();

    // Covers all twelve ids, 100 to 111, so no single row can survive unnoticed.
    for (int32_t id = 100; id <= 111; ++id)
        EXPECT_EQ(table.getCell(id), nullptr) << id;
    EXPECT_TRUE(table.GetKeys().empty());
    // The row count is the declared figure and not a count of present rows, so it says 12 for an
    // empty table.
    EXPECT_EQ(table.GetRowNum(), 12);
    EXPECT_EQ(&Config::SlotConfig::getInstace(), &table);
    EXPECT_EQ(Config::SlotConfig::getInstace().AllData.Count(), 0u) << "a cleared table is never refilled";
    EXPECT_EQ(held->itemId(), 101);
    EXPECT_EQ(held->weight(), 50);
}

TEST_F(ConfigTableTest, EnumeratesMissionsInRowOrder) {
    // The expected order is 100 to 111, 199, 200 to 211, 299: 26 keys, with each odd one closing
    // its group.
    std::vector<std::string> expected;
    for (int id = 100; id <= 111; ++id)
        expected.push_back(std::to_string(id));
    expected.push_back("199");
    for (int id = 200; id <= 211; ++id)
        expected.push_back(std::to_string(id));
    expected.push_back("299");

    std::vector<std::string> seen;
    for (const auto& [key, row] : Config::MissionsConfig::getInstace().AllData)
        seen.push_back(key);
    EXPECT_EQ(seen, expected);
}

}  // namespace
