// Arrivals in the real hospital scene: after the boot, with a clinic open, patients arrive at the
// scene's arrival points, every third by car, and go back to their pools; nothing goes wrong.
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/RoleMgr.h"
#include "core/PlayerMgr.h"
#include "core/startup/StartupFixture.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/Patient.h"
#include "support/HospitalWorld.h"

namespace {

class ArrivalScenarioTest : public StartupTest {};

TEST_F(ArrivalScenarioTest, PatientsArriveAtTheScenesPointsEveryThirdByCar) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    RoleMgr& roles = RoleMgr::GetInstance();
    testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
    ASSERT_GT(roles.GetMaxPatientsCount(), 0);
    for (int i = 1; i <= 6; ++i) {
        Patient* patient = roles.ClickCreatePatient();
        ASSERT_NE(patient, nullptr) << "arrival " << i;
        const bool byCar = patient->PatientData()->GetPatientCarState() == PatientCarState::GetOn;
        EXPECT_EQ(byCar, i % 3 == 0) << "arrival " << i;
        const auto* points = GameSceneEventTarget::GetInstance()->GetSceneEventPos(
            byCar ? SceneEventType::carBirth : SceneEventType::birth);
        ASSERT_NE(points, nullptr);
        EXPECT_TRUE(std::any_of(
            points->begin(), points->end(),
            [patient](const auto& point) { return point->Pos() == patient->transform().position(); }))
            << "arrival " << i << " stands at an arrival point of its kind";
    }
    EXPECT_EQ(roles.PatientCount(), 6);
    StepSeconds(5);
    roles.Clear();
    EXPECT_EQ(roles.PatientCount(), 0);
    StepSeconds(1);
}

}  // namespace
