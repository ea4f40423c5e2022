// The lifetime counters live in the save record: a counter read for the first time is added with 0,
// additions stop at the 32-bit limits, and the cure count of the whole hospital sums every department.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/player/PlayerFixture.h"
#include "progression/HistoryMgr.h"

namespace {

class HistoryMgrTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
    }
    HistoryMgr& history() { return HistoryMgr::GetInstance(); }
    PlayerData& data() { return player().GetData(); }
};

TEST_F(HistoryMgrTest, AMissingCounterIsAddedWithZeroAndAdditionsSaturate) {
    data().achieve.allAchieve.reset();
    EXPECT_EQ(history().GetHistoryCount(HistoryType::Slot), 0);
    ASSERT_TRUE(data().achieve.allAchieve) << "the counter map is created on first read";
    EXPECT_TRUE(data().achieve.allAchieve->ContainsKey(HistoryType::Slot)) << "the read adds the counter";

    EXPECT_EQ(history().AddHistoryCount(HistoryType::Slot, 3), 3);
    EXPECT_EQ(history().AddHistoryCount(HistoryType::Slot, -1), 2);
    (*data().achieve.allAchieve)[HistoryType::Slot] = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(history().AddHistoryCount(HistoryType::Slot, 1), std::numeric_limits<int32_t>::max())
        << "a counter stops at its limit instead of turning negative";
    (*data().achieve.allAchieve)[HistoryType::CostDiamond] = std::numeric_limits<int32_t>::min() + 1;
    EXPECT_EQ(history().AddHistoryCount(HistoryType::CostDiamond, -5), std::numeric_limits<int32_t>::min())
        << "spent diamonds count down and stop at the lower limit";
}

TEST_F(HistoryMgrTest, TheHospitalsCureCountSumsEveryDepartment) {
    auto& cures = data().achieve.departCure.emplace();
    cures[DepartmentType::Poor] = 7;
    cures[DepartmentType::Phone] = 5;
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::All), 12);
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::Phone), 5);
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::Frog), 0);
    cures[DepartmentType::Frog] = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(history().GetCurePatientsCount(DepartmentType::All), std::numeric_limits<int32_t>::max())
        << "the total stops at the limit";
    cures[DepartmentType::Frog] = 0;
    EXPECT_TRUE(cures.ContainsKey(DepartmentType::Frog)) << "a department read once gets its counter";
    EXPECT_FALSE(cures.ContainsKey(DepartmentType::All)) << "the total is no counter of its own";
}

}  // namespace
