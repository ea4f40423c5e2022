// The department manager answers from the current hospital's saved department records: which
// departments are open, and how many are; another hospital's records do not count.
#include <gtest/gtest.h>

#include "core/player/PlayerFixture.h"
#include "hospital/DepartmentMgr.h"

namespace {

class DepartmentRecordTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
    }
    // The current hospital's records, Poor open, OCD and Frog locked; hospital 2 has all open.
    void SaveDepartments() {
        PlayerData& data = player().GetData();
        auto& hospitals = data.HospitalAllData.emplace();
        auto& current = hospitals[data.CurrentHospitalID].DepartmentDataDic.emplace();
        for (DepartmentType type : {DepartmentType::Poor, DepartmentType::OCD, DepartmentType::Frog})
            current[type].UnLock = type == DepartmentType::Poor;
        auto& other = hospitals[data.CurrentHospitalID + 1].DepartmentDataDic.emplace();
        for (DepartmentType type : {DepartmentType::Phone, DepartmentType::Zombie})
            other[type].UnLock = true;
    }
    DepartmentMgr& departments() { return DepartmentMgr::GetInstance(); }
};

TEST_F(DepartmentRecordTest, AnswersComeFromTheCurrentHospitalsRecords) {
    SaveDepartments();
    EXPECT_EQ(departments().GetAllTpyesUnlockedDepartmentCount(), 1);
    EXPECT_TRUE(departments().IsDepartmentUnlock(DepartmentType::Poor));
    EXPECT_FALSE(departments().IsDepartmentUnlock(DepartmentType::Phone)) << "open only in hospital 2";

    for (auto& [type, department] : *player().CurrentHospitalData().DepartmentDataDic)
        department.UnLock = true;
    EXPECT_EQ(departments().GetAllTpyesUnlockedDepartmentCount(), 3);
}

TEST_F(DepartmentRecordTest, AHospitalWithoutRecordsHasNoDepartments) {
    player().GetData().HospitalAllData.reset();
    EXPECT_EQ(departments().GetAllTpyesUnlockedDepartmentCount(), 0);
    EXPECT_FALSE(player().GetData().HospitalAllData) << "asking creates no record";
}

}  // namespace
