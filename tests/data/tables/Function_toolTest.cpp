// The tool room's furniture rows: sample rows column by column, the handymen's bonus amounts and their sums.
#include <gtest/gtest.h>

#include "data/tables/Cure_FurnitureTestSupport.h"
#include "data/tables/Function_toolConfig.h"

namespace {

using namespace clinic_test;
using enum PowerUpType;
using Table = Config::Function_toolConfig;

// Checks Function_toolConfig in two ways that back each other up: a formula gives the bonus amount
// of a row from its level, and quoted sums say what those amounts add up to for one piece and for
// the whole room. A change to one amount therefore shows in several tests. The table is a shared
// instance, which TearDown drops after each test.
class FunctionToolTest : public ::testing::Test {
  protected:
    void TearDown() override { Table::DestroyInstanceForTests(); }
};

TEST_F(FunctionToolTest, SampleRowsHoldEveryColumn) {
    const Bonus none;
    // clang-format off
    ExpectRows<Table>({
        {"1",   1,  1,  "c_lvup_24", "gongjujian04_01a", "h_furniture_20", "h_furniture_desc_20", "h_furniture_skill_15", none, none, none, 0},
        {"62",  6,  2,  "c_lvup_23", "gongjujian02_02",  "h_furniture_23", "h_furniture_desc_23", "h_furniture_skill_18", {AddCleanerFixSpeed, 5}, {AddCleanerMoveSpeed, 5}, {AddGhostCount, 5}, 3000},
        {"73",  7,  1,  "c_lvup_23", "gongjujian02_01b", "h_furniture_23", "h_furniture_desc_23", "h_furniture_skill_18", {AddCleanerFixSpeed, 3}, {AddCleanerMoveSpeed, 3}, {AddGhostCount, 3}, 1500},
        {"85",  8,  1,  "c_lvup_68", "StaffRoom_wj03",   "h_furniture_40", "h_furniture_desc_40", "h_furniture_skill_15", {AddGhostCount, 5}, {AddCleanerMoveSpeed, 5}, none, 1500},
        {"168", 14, 12, "c_lvup_18", "tree05_12",        "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_15", {AddGhostCount, 38}, {AddCleanerMoveSpeed, 38}, none, 795906},
    });
    // clang-format on
    const Table& table = Table::getInstace();
    // With twelve levels to a type, these keys are level 2 of types 1, 2 and 3 (14 = 12 + 2, 26 =
    // 24 + 2), which share one model.
    for (const char* key : {"2", "14", "26"})
        EXPECT_EQ(table.getCell(key)->model(), "gongjujian04_02") << "key " << key;
}

TEST_F(FunctionToolTest, EverySlotOfARowHoldsTheSameLevelAmount) {
    for (const auto& row : RowsInKeyOrder<Table>()) {
        // Rows without a first bonus, such as key 1, have no amount for the formula to match.
        if (row->type01() == -1) continue;
        const bool threeBonuses = row->type03() != -1;
        // A row that splits its bonus three ways gets less per slot. Level 2 with three slots
        // gives 1 + 2 * 2 = 5 (key 62); level 12 with two gives 2 + 3 * 12 = 38 (key 168).
        const float want = threeBonuses ? 1.0f + 2.0f * row->level() : 2.0f + 3.0f * row->level();
        SCOPED_TRACE("type " + std::to_string(row->type()) + " level " + std::to_string(row->level()));
        EXPECT_EQ(row->mount01(), want);
        EXPECT_EQ(row->mount02(), want);
        if (threeBonuses) {
            EXPECT_EQ(row->mount03(), want);
        }
    }
}

TEST_F(FunctionToolTest, OnePieceGivesTheQuotedSums) {
    const Rows rows = RowsInKeyOrder<Table>();
    // Two-slot amounts over levels 1 to 12 add up to 12 * 2 + 3 * 78 = 258. Type 1 has no bonus at
    // level 1, so it misses 5 and ends at 253.
    std::vector<PieceSum> sums = {{1, 12, AddGhostCount, "253"}, {1, 12, AddCleanerMoveSpeed, "253"}};
    for (int32_t type : {6, 7, 12}) {
        // Three-slot amounts add up to 12 + 2 * 78 = 168. Type 7 has its level 1 bonus of 3 (key
        // 73); the other two types end 3 lower.
        const char* each = type == 7 ? "168" : "165";
        for (PowerUpType kind : {AddCleanerFixSpeed, AddCleanerMoveSpeed, AddGhostCount})
            sums.push_back({type, 12, kind, each});
    }
    for (int32_t type : {2, 3, 8, 10, 11, 13, 14}) {
        sums.push_back({type, 12, AddGhostCount, "258"});
        sums.push_back({type, 12, AddCleanerMoveSpeed, "258"});
    }
    for (int32_t type : {4, 5, 9}) {
        sums.push_back({type, 12, AddCleanerFixSpeed, "258"});
        sums.push_back({type, 12, AddCleanerMoveSpeed, "258"});
    }
    ExpectPieceSums(rows, sums, Quoted::Float);
}

TEST_F(FunctionToolTest, WholeRoomGivesTheQuotedSums) {
    const Rows rows = RowsInKeyOrder<Table>();
    // Level 1 alone: fix speed is 3 from type 7 plus 5 each from types 4, 5 and 9, which makes 18.
    ExpectRoomSums(RoomTotals(rows, 1),
                   {{AddCleanerFixSpeed, "18"}, {AddCleanerMoveSpeed, "53"}, {AddGhostCount, "38"}},
                   Quoted::Float);
    // These agree with the piece sums above: fix speed is 165 + 168 + 165 + 3 * 258 = 1272.
    ExpectRoomSums(RoomTotals(rows),
                   {{AddCleanerFixSpeed, "1272"}, {AddCleanerMoveSpeed, "3331"}, {AddGhostCount, "2557"}},
                   Quoted::Float);
}

}  // namespace
