// The stays on the authored hospital: a cured patient sent to the ward, the recovery room or the
// pharmacy puts its gown on at the room's door on the way in, wears it for its stay and takes it off
// at the door on the way out; the pharmacy's gate opens for it.
#include <gtest/gtest.h>

#include <functional>

#include "data/StaffConfigDataMgr.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "patients/BrainFixture.h"
#include "patients/Patient_InHospitalState.h"
#include "patients/Patient_MovingState.h"
#include "patients/Patient_PharmacyState.h"
#include "patients/Patient_RecoveryState.h"
#include "patients/PharmacyPoleCtrl.h"

namespace {

class GownScenarioTest : public BrainTest {
  protected:
    void SetUp() override {
        BrainTest::SetUp();
        testing_support::HospitalWorld::BuildAreasAndDepartments(4);
        DepartmentMgr& departments = DepartmentMgr::GetInstance();
        for (DepartmentType stay : {DepartmentType::Ward, DepartmentType::Recovery, DepartmentType::Pharmacy})
            if (!departments.IsDepartmentUnlock(stay)) {
                departments.StartUnlockDepartment(stay);
                departments.FinishUnlockDepartment(stay);
            }
        // The counter's nurse, without whom nobody buys.
        const int32_t row = StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Pharmacy,
                                                                         RoleType::PharmacyNurse, 1, 1);
        if (row > 0 && DepartmentDataMgr::GetInstance().GetDepartmentRoleTypeID(
                           DepartmentType::Pharmacy, RoleType::PharmacyNurse, 1) < 1)
            departments.DepartmentStaffSetWork(DepartmentType::Pharmacy, row);
        StepFrames(2);
    }
    // The stay's own step under way: asleep, exercising, or at a counter.
    template <class Stay, class... Steps>
    static bool InStep(Patient& patient) {
        FSMState* root = Brain(patient).RootState();
        if (!root->IsCurrentState<Stay>()) return false;
        const FSMState& nested = root->GetState<Stay>()->RootInHospitalState();
        return (nested.IsCurrentState<Steps>() || ...);
    }
};

TEST_F(GownScenarioTest, AStayingPatientWearsAGownInTheRoomAndLeavesWithoutIt) {
    struct Case {
        DepartmentType stay;
        std::function<bool(Patient&)> inStep;
    };
    const Case cases[] = {
        {DepartmentType::Ward, &InStep<Patient_InHospitalState, Patient_InHospital_SleepState>},
        {DepartmentType::Recovery,
         &InStep<Patient_RecoveryState, Patient_Recovery_Run_State, Patient_Recovery_Walk_State>},
        {DepartmentType::Pharmacy,
         &InStep<Patient_PharmacyState, Patient_Pharmacy_WaitNurseState, Patient_Pharmacy_BuyState>},
    };
    for (const Case& c : cases) {
        const std::string room = engine::ToString(c.stay);
        ASSERT_TRUE(DepartmentMgr::GetInstance().IsDepartmentUnlock(c.stay)) << room;
        RoleEventBehaviour& desk = Desk(c.stay);
        RoleEventBehaviour& exit = ScenePoint(SceneEventType::recycle);
        // Set down in the corridor outside the room, cured, with the stay next on its route.
        Patient& patient = NewPatient(ScenePoint(SceneEventType::birth), false, {&desk, &exit});
        patient.PatientData()->SetHealing();
        patient.transform().SetPosition(desk.Pos() + engine::Vector3(-3, 0, 0));
        ASSERT_EQ(patient.NewModel(), nullptr) << room;
        patient.StartAI();

        // The pharmacy's gate swings open for the patient on the way to the counter.
        const PharmacyPoleCtrl* gate =
            desk.transform().parent()->parent()->gameObject().GetComponentInChildren<PharmacyPoleCtrl>();
        bool gateOpened = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                gateOpened |= gate && gate->IsOpen;
                return c.inStep(patient);
            },
            60))
            << room << ": " << Current(patient);
        EXPECT_EQ(gateOpened, c.stay == DepartmentType::Pharmacy) << room;
        EXPECT_NE(patient.NewModel(), nullptr) << room << ": no gown in the room";

        // Walking on (to the exit, or from the pharmacy maybe to another stay), out past the door,
        // which stands 1.1 behind the desk.
        ASSERT_TRUE(StepUntil(
            [&] {
                return Brain(patient).RootState()->IsCurrentState<Patient_MovingState>() &&
                       patient.GetRoleData()->GetCurrent() != &desk;
            },
            60))
            << room << ": " << Current(patient);
        ASSERT_TRUE(StepUntil([&] { return patient.transform().position().z < desk.Pos().z + 0.8f; }, 30))
            << room << ": " << Current(patient);
        EXPECT_EQ(patient.NewModel(), nullptr) << room << ": left in its gown";
    }
}

}  // namespace
