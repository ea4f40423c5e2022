// The dean's office furniture rows: keys, texts, models (the sofa set's six looks, the machines' letters),
// free pieces, prices and the bonus sums of fully levelled pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/Function_directorConfig.h"
#include "data/tables/Income_FurnitureTestSupport.h"

namespace {

using namespace income_test;
using Table = Config::Function_directorConfig;
using P = PowerUpType;

constexpr P AllCure = P::AddAllCureSpeed;
constexpr P AllPay = P::AddAllDepartmentPay;
constexpr P Machine = P::AddMachinePay;
constexpr P Happy = P::AddHappy;

constexpr int32_t kTypes = 16;
constexpr int32_t kLevels = 12;

class FunctionDirectorTest : public RowsFixture<Table> {};

TEST_F(FunctionDirectorTest, KeysRunTypeByTypeAndLevelByLevel) {
    const Table& table = Table::getInstace();
    ASSERT_EQ(table.GetRowNum(), 192);
    ASSERT_EQ(table.AllData.Count(), 192);
    const std::vector<std::string> keys = table.GetKeys();
    ASSERT_EQ(keys.size(), 192u);
    for (int32_t type = 1; type <= kTypes; ++type) {
        for (int32_t level = 1; level <= kLevels; ++level) {
            const int32_t key = (type - 1) * kLevels + level;
            EXPECT_EQ(keys[key - 1], std::to_string(key)) << "keys are added in ascending order";
            const auto row = table.getCell(key);
            ASSERT_NE(row, nullptr) << "key " << key;
            EXPECT_EQ(row->type(), type) << "key " << key;
            EXPECT_EQ(row->level(), level) << "key " << key;
            EXPECT_NE(row->img(), "kq_lvup_main") << "no dean's office piece is a cure device";
            EXPECT_NE(row->model(), "1") << "the room's cure-device entry names no model";
            EXPECT_EQ(row->type03(), -1) << "key " << key;
            EXPECT_EQ(row->mount03(), -1.0f) << "key " << key;
        }
    }
    for (const char* key : {"0", "193", "01"})
        EXPECT_EQ(table.getCell(key), nullptr) << "key \"" << key << "\"";
    for (int32_t key : {0, 193, -1})
        EXPECT_EQ(table.getCell(key), nullptr) << "key " << key;
}

TEST_F(FunctionDirectorTest, ListedRows) {
    // clang-format off
    const std::vector<Expected> expected = {
        {"1", 1, 1, "c_lvup_65", "s01_shafa", "h_furniture_38", "h_furniture_desc_38", "h_furniture_skill_44", {}, {}, 0},
        {"2", 1, 2, "c_lvup_65", "s01_shafa_02", "h_furniture_38", "h_furniture_desc_38", "h_furniture_skill_44", {AllCure, -0.1f}, {}, 3000},
        {"7", 1, 7, "c_lvup_65", "s01_shafa_06", "h_furniture_38", "h_furniture_desc_38", "h_furniture_skill_44", {AllCure, -0.01f}, {}, 69360},
        {"26", 3, 2, "c_lvup_13", "yizi_02", "h_furniture_13", "h_furniture_desc_13", "h_furniture_skill_45", {AllCure, -0.05f}, {AllPay, 1}, 3000},
        {"37", 4, 1, "c_lvup_10", "shugui", "h_furniture_09", "h_furniture_desc_09", "h_furniture_skill_21", {AllPay, 1}, {}, 1500},
        {"60", 5, 12, "c_lvup_18", "tree05_12", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_21", {AllPay, 8}, {}, 795906},
        {"84", 7, 12, "c_lvup_18", "tree05_12", "h_furniture_04", "h_furniture_desc_04", "h_furniture_skill_21", {AllPay, 8}, {}, 795906},
        {"85", 8, 1, "c_lvup_20", "Machine_a", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {}, {}, 0},
        {"86", 8, 2, "c_lvup_20", "Machine_02", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {Machine, 4}, {}, 3000},
        {"97", 9, 1, "c_lvup_20", "Machine_b", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {Machine, 3}, {}, 1500},
        {"121", 11, 1, "c_lvup_20", "Machine_f", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {Machine, 3}, {}, 1500},
        {"133", 12, 1, "c_lvup_20", "Machine_g", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {}, {}, 0},
        {"180", 15, 12, "c_lvup_20", "Machine_12", "h_furniture_36", "h_furniture_desc_36", "h_furniture_skill_24", {Machine, 45}, {}, 795906},
        {"181", 16, 1, "c_lvup_09", "yizi02", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_25", {}, {}, 0},
        {"192", 16, 12, "c_lvup_09", "yizi02_12", "h_furniture_37", "h_furniture_desc_37", "h_furniture_skill_25", {Happy, 1}, {AllPay, 6}, 795906},
    };
    // clang-format on
    ExpectRows<Table>(expected);
}

// What a type keeps at every level, its level-1 price, and the bonus kinds of its levels 2 to 12.
struct TypeLine {
    int32_t type;
    std::string name;
    std::string img;
    std::string desc02;
    std::string model1;
    std::string stem;  // levels 2 to 12 are stem_02 ... stem_12
    float price1;
    P kind01;
    P kind02;
};

// clang-format off
const std::vector<TypeLine> kTypeLines = {
    {1,  "h_furniture_38", "c_lvup_65", "h_furniture_skill_44", "s01_shafa",   "s01_shafa",   0,    AllCure, P::NULL_},
    {2,  "h_furniture_12", "c_lvup_19", "h_furniture_skill_44", "bangongzhuo", "bangongzhuo", 0,    AllCure, P::NULL_},
    {3,  "h_furniture_13", "c_lvup_13", "h_furniture_skill_45", "yizi",        "yizi",        0,    AllCure, AllPay},
    {4,  "h_furniture_09", "c_lvup_10", "h_furniture_skill_21", "shugui",      "shugui",      1500, AllPay,  P::NULL_},
    {5,  "h_furniture_04", "c_lvup_18", "h_furniture_skill_21", "tree05_a",    "tree05",      1500, AllPay,  P::NULL_},
    {6,  "h_furniture_04", "c_lvup_18", "h_furniture_skill_21", "tree05_b",    "tree05",      1500, AllPay,  P::NULL_},
    {7,  "h_furniture_04", "c_lvup_18", "h_furniture_skill_21", "tree05_c",    "tree05",      1500, AllPay,  P::NULL_},
    {8,  "h_furniture_36", "c_lvup_20", "h_furniture_skill_24", "Machine_a",   "Machine",     0,    Machine, P::NULL_},
    {9,  "h_furniture_36", "c_lvup_20", "h_furniture_skill_24", "Machine_b",   "Machine",     1500, Machine, P::NULL_},
    {10, "h_furniture_36", "c_lvup_20", "h_furniture_skill_24", "Machine_e",   "Machine",     1500, Machine, P::NULL_},
    {11, "h_furniture_36", "c_lvup_20", "h_furniture_skill_24", "Machine_f",   "Machine",     1500, Machine, P::NULL_},
    {12, "h_furniture_36", "c_lvup_20", "h_furniture_skill_24", "Machine_g",   "Machine",     0,    Machine, P::NULL_},
    {13, "h_furniture_36", "c_lvup_20", "h_furniture_skill_24", "Machine_h",   "Machine",     1500, Machine, P::NULL_},
    {14, "h_furniture_36", "c_lvup_20", "h_furniture_skill_24", "Machine_i",   "Machine",     1500, Machine, P::NULL_},
    {15, "h_furniture_36", "c_lvup_20", "h_furniture_skill_24", "Machine_j",   "Machine",     1500, Machine, P::NULL_},
    {16, "h_furniture_37", "c_lvup_09", "h_furniture_skill_25", "yizi02",      "yizi02",      0,    Happy,   AllPay},
};
// clang-format on

TEST_F(FunctionDirectorTest, EachTypeKeepsItsTextsIconAndKindsAndChangesModelByItsStem) {
    ASSERT_EQ(kTypeLines.size(), static_cast<std::size_t>(kTypes));
    for (const TypeLine& line : kTypeLines) {
        const std::string number = line.name.substr(std::string("h_furniture_").size());
        for (int32_t level = 1; level <= kLevels; ++level) {
            const FurnitureDataCell* row = Find(rows, line.type, level);
            SCOPED_TRACE("type " + std::to_string(line.type) + " level " + std::to_string(level));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->name(), line.name);
            EXPECT_EQ(row->desc01(), "h_furniture_desc_" + number);
            EXPECT_EQ(row->desc02(), line.desc02);
            EXPECT_EQ(row->img(), line.img);
            if (level == 1) {
                EXPECT_EQ(row->model(), line.model1);
            } else if (line.type == 1) {
                // The sofa set has six looks: levels 7 to 12 keep the level-6 one.
                EXPECT_EQ(row->model(), LevelModel(line.stem, std::min(level, 6)));
            } else {
                EXPECT_EQ(row->model(), LevelModel(line.stem, level));
            }
            if (level >= 2) {
                EXPECT_EQ(row->type01(), static_cast<int32_t>(line.kind01));
                EXPECT_EQ(row->type02(), static_cast<int32_t>(line.kind02));
            }
        }
    }
}

TEST_F(FunctionDirectorTest, FreePiecesStartWithNothingAndEveryTypePaysTheOneLadder) {
    // Level 2 costs twice a bought level 1; then x2 at 3 to 5, x1.7 at 6 to 8, x1.5 at 9 to 11, x2 at 12.
    const std::vector<float> ladder = DoublingLadder(1500);
    for (const TypeLine& line : kTypeLines) {
        SCOPED_TRACE("type " + std::to_string(line.type));
        const FurnitureDataCell& first = *Find(rows, line.type, 1);
        EXPECT_EQ(first.money(), line.price1);
        if (line.price1 == 0) {
            EXPECT_TRUE(PieceTotals(rows, line.type, 1).empty()) << "a free level 1 gives nothing";
        } else {
            EXPECT_EQ(first.type01(), static_cast<int32_t>(line.kind01))
                << "a bought level 1 gives its bonus";
        }
        for (int32_t level = 2; level <= kLevels; ++level)
            EXPECT_EQ(Find(rows, line.type, level)->money(), ladder[level - 1]) << "level " << level;
    }
    EXPECT_EQ(ladder[1], 3000.0f);
    EXPECT_EQ(ladder[kLevels - 1], 795906.0f);
}

TEST_F(FunctionDirectorTest, PieceSumsAtTheTopLevel) {
    std::vector<PieceSum> sums = {
        {1, 12, AllCure, -0.3f}, {2, 12, AllCure, -0.3f}, {3, 12, AllCure, -0.21f}, {3, 12, AllPay, 32},
        {4, 12, AllPay, 50},     {16, 12, Happy, 11},     {16, 12, AllPay, 32},
    };
    for (int32_t plant : {5, 6, 7})
        sums.push_back({plant, 12, AllPay, 50});
    for (int32_t machine : {9, 10, 11, 13, 14, 15})
        sums.push_back({machine, 12, Machine, 210});
    for (int32_t machine : {8, 12})
        sums.push_back({machine, 12, Machine, 207});
    ExpectPieceSums(rows, sums);
}

TEST_F(FunctionDirectorTest, ClearEmptiesTheTableForTheRestOfTheRun) {
    ExpectClearEmptiesTheTable<Table>(192);
}

}  // namespace
