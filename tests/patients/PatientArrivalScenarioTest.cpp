// Patients made by the registry in the real hospital: each carries the patient's own parts, walks
// in along reception and its clinic's desk, or drives in by car to a parking place it keeps until
// it leaves; clearing the hospital gives the places back.
#include <gtest/gtest.h>

#include <vector>

#include "characters/RoleMgr.h"
#include "core/startup/StartupFixture.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/PatientAnimator.h"
#include "patients/PatientNavMeshAgent.h"
#include "support/HospitalWorld.h"

namespace {

// Loads the game from its login scene, asks the registry for three patients and compares their
// routes and components with what the hospital should have given them. Routes are reduced to pairs
// of event kind and department, so they can be compared without knowing which scene object was
// picked. The parking places are state shared with the patients: the count is taken before any
// patient exists, again while a driver holds a place, and once more after the registry is cleared.
class PatientArrivalScenarioTest : public StartupTest {
  protected:
    struct Stop {
        SceneEventType kind;
        DepartmentType department;
        friend bool operator==(const Stop&, const Stop&) = default;
    };
    // A null route entry becomes the pair birth and All, so a hole in the route fails the
    // comparison instead of being dereferenced.
    static std::vector<Stop> Stops(const Patient& patient) {
        std::vector<Stop> stops;
        for (const auto& point : patient.PatientData()->RoleEventBehaviourList)
            stops.push_back(point ? Stop{point->GetSceneEventType(), point->GetDepartmentType()}
                                  : Stop{SceneEventType::birth, DepartmentType::All});
        return stops;
    }
    // GetUseParking reserves the place it returns, so counting means taking places until it
    // returns null. With two free, the third call ends the loop and the result is 2.
    static size_t FreeParking() {
        GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
        size_t free = 0;
        std::vector<RoleEventBehaviour*> taken;
        while (RoleEventBehaviour* place = target->GetUseParking()) {
            taken.push_back(place);
            ++free;
        }
        // Every place taken for the count goes back; otherwise the first count would leave none
        // for the driver created later.
        for (RoleEventBehaviour* place : taken)
            target->RecycleParking(place);
        return free;
    }
};

TEST_F(PatientArrivalScenarioTest, RegistryPatientsCarryTheirPartsAndFollowTheirRouteOnFootOrByCar) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
    RoleMgr& roles = RoleMgr::GetInstance();
    const size_t parkingAtStart = FreeParking();
    ASSERT_GT(parkingAtStart, 0u);

    std::vector<Patient*> patients;
    for (int i = 0; i < 3; ++i)
        patients.push_back(roles.ClickCreatePatient());
    for (Patient* patient : patients) {
        ASSERT_NE(patient, nullptr);
        const engine::GameObject& obj = patient->gameObject();
        EXPECT_EQ(obj.GetComponents<RoleAnimator>().size(), 1u);
        EXPECT_EQ(patient->GetAnimator(), patient->GetPatientAnimator());
        EXPECT_EQ(patient->GetNavMeshAgent(), obj.GetComponent<PatientNavMeshAgent>());
        EXPECT_EQ(patient->GetRoleAI(), obj.GetComponent<PatientAI>());
        EXPECT_EQ(patient->GetRoleData(), obj.GetComponent<PatientData>());
        EXPECT_EQ(patient->GetPatientAnimator()->PatientDepartmentType(), DepartmentType::Poor);
    }
    const Stop reception{SceneEventType::talk, DepartmentType::Reception};
    const Stop clinic{SceneEventType::talk, DepartmentType::Poor};
    EXPECT_EQ(Stops(*patients[0]),
              (std::vector<Stop>{reception, clinic, {SceneEventType::recycle, DepartmentType::Unkown}}));
    // Of the three patients, the first is expected on foot and the third by car.
    const Patient& driver = *patients[2];
    ASSERT_EQ(driver.PatientData()->GetPatientCarState(), PatientCarState::GetOn);
    ASSERT_NE(driver.CarObj(), nullptr);
    const std::vector<Stop> stops = Stops(driver);
    ASSERT_EQ(stops.size(), 6u);
    EXPECT_EQ(stops[0].kind, SceneEventType::carParking);
    EXPECT_EQ(stops[1], reception);
    EXPECT_EQ(stops[2], clinic);
    // The pointers are compared, because kind and department alone could not tell one parking
    // place from another.
    EXPECT_EQ(driver.PatientData()->RoleEventBehaviourList[3],
              driver.PatientData()->RoleEventBehaviourList[0])
        << "it comes back to the parking place it left its car on";
    EXPECT_EQ(stops[4].kind, SceneEventType::carExit);
    EXPECT_EQ(stops[5].kind, SceneEventType::carRecycle);
    // One driver among the three patients holds exactly one place.
    EXPECT_EQ(FreeParking(), parkingAtStart - 1);

    roles.Clear();
    EXPECT_EQ(FreeParking(), parkingAtStart) << "a patient cleared away gives its parking place back";
    StepSeconds(1);
}

}  // namespace
