// The gown on the authored hospital: a cured patient sent to the ward puts it on at the ward's door
// on the way in, sleeps in it and takes it off at the door on the way out.
#include <gtest/gtest.h>

#include "hospital/DepartmentMgr.h"
#include "patients/BrainFixture.h"
#include "patients/Patient_InHospitalState.h"
#include "patients/Patient_MovingState.h"

namespace {

class GownScenarioTest : public BrainTest {
  protected:
    void SetUp() override {
        BrainTest::SetUp();
        testing_support::HospitalWorld::BuildAreasAndDepartments(3);
        DepartmentMgr& departments = DepartmentMgr::GetInstance();
        if (!departments.IsDepartmentUnlock(DepartmentType::Ward)) {
            departments.StartUnlockDepartment(DepartmentType::Ward);
            departments.FinishUnlockDepartment(DepartmentType::Ward);
        }
        StepFrames(2);
    }
    static bool Sleeping(Patient& patient) {
        FSMState* root = Brain(patient).RootState();
        if (!root->IsCurrentState<Patient_InHospitalState>()) return false;
        return root->GetState<Patient_InHospitalState>()
            ->RootInHospitalState()
            .IsCurrentState<Patient_InHospital_SleepState>();
    }
};

TEST_F(GownScenarioTest, AWardPatientSleepsInAGownAndLeavesWithoutIt) {
    ASSERT_TRUE(DepartmentMgr::GetInstance().IsDepartmentUnlock(DepartmentType::Ward));
    RoleEventBehaviour& desk = Desk(DepartmentType::Ward);
    RoleEventBehaviour& exit = ScenePoint(SceneEventType::recycle);
    // Set down in the corridor outside the ward, cured, with the ward next on its route.
    Patient& patient = NewPatient(ScenePoint(SceneEventType::birth), false, {&desk, &exit});
    patient.PatientData()->SetHealing();
    patient.transform().SetPosition(desk.Pos() + engine::Vector3(-3, 0, 0));
    ASSERT_EQ(patient.NewModel(), nullptr);
    patient.StartAI();

    ASSERT_TRUE(StepUntil([&] { return Sleeping(patient); }, 60)) << "never lay down; " << Current(patient);
    EXPECT_NE(patient.NewModel(), nullptr) << "asleep in the ward without a gown";

    ASSERT_TRUE(StepUntil(
        [&] {
            return Brain(patient).RootState()->IsCurrentState<Patient_MovingState>() &&
                   patient.GetRoleData()->GetCurrent() == &exit;
        },
        30))
        << Current(patient);
    // Out through the door, on its way to the exit.
    ASSERT_TRUE(StepUntil([&] { return desk.Pos().z - patient.transform().position().z > 1.5f; }, 30))
        << Current(patient);
    EXPECT_EQ(patient.NewModel(), nullptr) << "left the ward in its gown";
}

}  // namespace
