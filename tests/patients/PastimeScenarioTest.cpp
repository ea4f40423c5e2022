// Ten minutes of a new game on the authored hospital: patients walk to the reception and queue,
// and while the lines are long they chat, use the toilets and buy from the vending machines.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleMgr.h"
#include "core/startup/StartupFixture.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionMgr.h"
#include "patients/Patient.h"

namespace {

class PastimeScenarioTest : public StartupTest {};

TEST_F(PastimeScenarioTest, TenMinutesOfANewGameFillTheLinesAndThePastimes) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    // The player opens the next area and builds its toilets.
    const auto row = DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(DepartmentType::Toilet);
    ASSERT_TRUE(row);
    RegionMgr::GetInstance().StartUnLockRegion(row->region());
    RegionMgr::GetInstance().UnLockFinsh(row->region());
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    departments.StartUnlockDepartment(DepartmentType::Toilet);
    departments.FinishUnlockDepartment(DepartmentType::Toilet);
    ASSERT_TRUE(departments.IsDepartmentUnlock(DepartmentType::Toilet));
    // Patient-seconds spent in each state, sampled once a second.
    std::map<std::string, int> seconds;
    for (int s = 0; s < 10 * 60; ++s) {
        StepSeconds(1);
        if (const auto* patients =
                RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::Patient))
            for (const auto& [id, role] : *patients) {
                const RoleAI* ai = role.Get() ? role->GetRoleAI() : nullptr;
                const StateBase* state = ai && ai->RootState() ? ai->RootState()->GetCurrentState() : nullptr;
                if (state) ++seconds[state->StateName()];
            }
    }
    for (const auto& [name, n] : seconds)
        std::cout << name << " " << n << "\n";
    for (const char* state : {"Patient_MovingState", "Patient_TalkState", "Patient_WaitState",
                              "Role_ChatState", "Role_ToiletState", "Role_WashState", "Role_CokeState"})
        EXPECT_GT(seconds[state], 0) << state;
}

}  // namespace
