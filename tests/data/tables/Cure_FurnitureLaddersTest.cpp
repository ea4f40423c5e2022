// The price and bonus ladders of the clinic and service-room furniture, and the checks the catalogue
// builder makes on a line that names them.
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/tables/ClinicFurnitureLadders.h"
#include "data/tables/Cure_FurnitureTestSupport.h"

namespace {

using namespace Config::ClinicFurniture;
using clinic_test::Doubling;
using clinic_test::Stepped;
using enum PowerUpType;

std::vector<float> ToVector(std::span<const float> values) {
    return {values.begin(), values.end()};
}

TEST(CureFurnitureLaddersTest, PriceLaddersFollowTheirSteppedOrDoublingRule) {
    const struct {
        const char* label;
        std::span<const float> ladder;
        std::vector<float> rule;
    } cases[] = {
        {"P1", P1, Stepped(300, 1500)},       {"P2", P2, Stepped(500, 1500)},
        {"P3", P3, Stepped(3000, 6000)},      {"P4", P4, Stepped(4000, 8000)},
        {"P5", P5, Stepped(6000, 12000)},     {"P6", P6, Stepped(8000, 16000)},
        {"P7", P7, Doubling(3000, 6000, 5)},  {"P8", P8, Doubling(300, 1500, 12)},
        {"P9", P9, Doubling(1500, 3000, 12)}, {"P10", P10, Doubling(6000, 12000, 12)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToVector(c.ladder), c.rule) << c.label;
        for (float price : c.ladder)
            EXPECT_LT(price, 16777216.0f) << c.label << ": a price must be exact in single precision";
    }
    // From the exact product: one more than 1.5 x the stored level-10 price, rounded down.
    EXPECT_EQ(P2[9], 99488.0f);
}

TEST(CureFurnitureLaddersTest, BonusLaddersHaveTheirKindLengthAndTopSum) {
    const struct {
        const char* label;
        const BonusLadder& ladder;
        PowerUpType kind;
        std::size_t levels;
        bool fromLevel2Only;
        double topSum;
    } cases[] = {
        {"B1", B1, AddHappy, 5, true, 37},
        {"B2", B2, AddHappy, 12, false, 12},
        {"B3", B3, AddHappy, 12, false, 60},
        {"B4", B4, AddCureSpeed, 12, false, -0.6},
        {"B5", B5, AddCureSpeed, 12, false, -1.09},
        {"B6", B6, AddCureSpeed, 12, true, -0.55},
        {"B7", B7, AddDepartmentPay, 12, true, 67},
        {"B8", B8, AddDepartmentPay, 12, true, 104},
        {"B9", B9, AddDepartmentPay, 12, false, 113},
        {"B10", B10, AddDepartmentPay, 12, true, 127},
        {"B11", B11, AddDepartmentPay, 12, true, 145},
        {"B12", B12, AddDepartmentPay, 12, true, 198},
        {"B13", B13, AddDepartmentPay, 12, false, 169},
        {"B14", B14, AddDepartmentPay, 12, false, 204},
        {"B15", B15, AddDepartmentPay, 12, false, 239},
        {"B16", B16, AddDepartmentPay, 12, false, 210},
        {"B17", B17, AddDepartmentPay, 12, false, 390},
        {"B18", B18, AddDepartmentPay, 12, false, 321},
        {"B19", B19, AddDepartmentPay, 12, false, 391},
        {"B20", B20, AddDepartmentPay, 12, false, 459},
        {"B21", B21, AddAllDepartmentPay, 12, true, 154},
        {"B22", B22, SubtractFail, 12, false, -0.6},
        {"B23", B23, SubtractFail, 12, true, -1.1},
        {"B24", B24, AddClean, 5, false, 1},
        {"B25", B25, AddClean, 5, false, 1.5},
        {"B26", B26, AddClean, 12, false, 0.6},
        {"B27", B27, AddClean, 12, false, 1.2},
        {"B28", B28, SubtractDeviceError, 12, false, -0.6},
        {"B29", B29, SubtractDeviceError, 12, true, -1.1},
        {"B30", B30, AddCleanerFixSpeed, 12, false, 168},
        {"B31", B31, AddCleanerFixSpeed, 12, false, 258},
        {"B32", B32, AddCleanerMoveSpeed, 12, false, 168},
        {"B33", B33, AddCleanerMoveSpeed, 12, false, 258},
        {"B34", B34, AddGhostCount, 12, false, 168},
        {"B35", B35, AddGhostCount, 12, false, 258},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.ladder.kind, c.kind);
        ASSERT_EQ(c.ladder.amounts.size(), c.levels);
        EXPECT_EQ(c.ladder.amounts.front() == none, c.fromLevel2Only) << "'none' stands only at level 1";
        float sum = 0;
        for (std::size_t level = 1; level <= c.levels; ++level) {
            const float amount = c.ladder.amounts[level - 1];
            if (level == 1 && c.fromLevel2Only) continue;
            EXPECT_NE(amount, none) << "level " << level;
            EXPECT_NE(amount, 0.0f) << "level " << level;
            sum += amount;
        }
        EXPECT_NEAR(sum, c.topSum, 1e-4);
    }
}

const Texts kTexts{"n", "d1", "d2", "icon"};

TEST(CureFurnitureLaddersTest, BuilderRefusesLinesThatMisnameTheirLadders) {
    const struct {
        const char* fault;
        Line line;
    } cases[] = {
        {"kind differs from the ladder's", {1, kTexts, Kept("m"), 0, P5, From1(AddHappy, B14)}},
        {"bonus ladder shorter than the price ladder", {1, kTexts, Kept("m"), 0, P5, From1(AddClean, B24)}},
        {"ladder without a level-1 amount used from level 1",
         {1, kTexts, Kept("m"), 0, P5, From1(SubtractFail, B23)}},
        {"used slot after an empty one", {1, kTexts, Kept("m"), 0, P5, {}, From1(AddHappy, B3)}},
    };
    for (const auto& c : cases) {
        const Line catalogue[] = {c.line};
        EXPECT_THROW(BuildLadderRows(catalogue), std::logic_error) << c.fault;
    }
}

TEST(CureFurnitureLaddersTest, BuilderWritesLevelOneAndLaterLevelsFromTheLadders) {
    const Line catalogue[] = {
        {7, kTexts, Numbered("m_a", "m"), 150, P7, From1(AddClean, B25), From2(AddHappy, B1)},
    };
    const std::vector<FurnitureDataCell> rows = BuildLadderRows(catalogue);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], FurnitureDataCell(7, 1, "icon", "m_a", "n", "d1", "d2", 6, 0.3f, -1, -1, -1, -1, 150));
    EXPECT_EQ(rows[1], FurnitureDataCell(7, 2, "icon", "m_02", "n", "d1", "d2", 6, 0.3f, 1, 5, -1, -1, 3000));
    EXPECT_EQ(rows[4],
              FurnitureDataCell(7, 5, "icon", "m_05", "n", "d1", "d2", 6, 0.3f, 1, 15, -1, -1, 24000));
}

}  // namespace
