// A new game on the authored hospital while no guide can run: nothing in play waits for a guide.
// The first patient, who would be the tutorial's, is treated like any other, and with the lounge
// open the clinic's doctor rests only when tired, not after every cure.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

#include "characters/RoleAI.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentMgr.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"
#include "patients/Patient_CureState.h"
#include "staff/Doctor.h"
#include "staff/NurseAI.h"
#include "staff/Staff_RestState.h"

namespace {

int32_t s_cures = 0;

void CountTutorialCure(int32_t, const QEventSystem::Args&) {
    ++s_cures;
}

class TutorialStandInScenarioTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        s_cures = 0;
        QEventSystem::RegisterEvent(GameEvent::CurePatient, &CountTutorialCure);
    }
    void TearDown() override {
        QEventSystem::UnRegisterEvent(GameEvent::CurePatient, &CountTutorialCure);
        StartupTest::TearDown();
    }
    void Boot() {
        ASSERT_TRUE(engine().scenes().LoadScene("Login"));
        StepSeconds(8);
        ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    }
    // The patient of the lowest id present, or none.
    static Patient* FirstPatient() {
        const auto* patients =
            RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::Patient);
        Patient* first = nullptr;
        if (patients)
            for (const auto& [id, role] : *patients)
                if (auto* patient = dynamic_cast<Patient*>(role.Get());
                    patient && patient->PatientData() && (!first || patient->GetID() < first->GetID()))
                    first = patient;
        return first;
    }
};

TEST_F(TutorialStandInScenarioTest, TheFirstPatientOfANewGameIsTreated) {
    Boot();
    engine::Ref<Patient> first;
    for (int i = 0; i < 120 && !first; ++i) {
        StepSeconds(1);
        first = FirstPatient();
    }
    ASSERT_TRUE(first) << "a patient arrives";
    EXPECT_FALSE(first->PatientData()->IsGuideRole()) << "no tutorial can lead it";
    // Its treatment is seen on it, in this life (a pooled model's next life is another patient).
    const int32_t id = first->GetID();
    bool treated = false;
    for (int i = 0; i < 8 * 240 && !treated && first && first->GetID() == id; ++i) {
        StepFrames(8);
        const RoleAI* brain = first ? first->GetRoleAI() : nullptr;
        treated = brain && brain->IsCurrentState<Patient_CureState>();
    }
    EXPECT_TRUE(treated) << "the first patient never reached its treatment";
}

TEST_F(TutorialStandInScenarioTest, WithTheLoungeOpenTheDoctorRestsOnlyWhenTired) {
    Boot();
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    departments.StartUnlockDepartment(DepartmentType::Lounge);
    departments.FinishUnlockDepartment(DepartmentType::Lounge);
    ASSERT_TRUE(departments.IsDepartmentUnlock(DepartmentType::Lounge));
    int32_t samples = 0, resting = 0;
    for (int i = 0; i < 20 * 60; ++i) {
        StepSeconds(1);
        const Doctor* doctor = RoleMgr::GetInstance().GetDepartmentTypeDoctor(DepartmentType::CosPlay);
        const NurseAI* brain = doctor ? doctor->NurseAi() : nullptr;
        if (!brain) continue;
        ++samples;
        resting += brain->IsCurrentState<Staff_RestState>();
    }
    ASSERT_GT(samples, 0);
    ASSERT_GT(s_cures, 10);
    const double share = static_cast<double>(resting) / samples;
    std::cout << "doctor resting " << resting << " s of " << samples << " s, " << s_cures << " treatments\n";
    EXPECT_LT(share, 0.25) << "the doctor rested " << resting << " s of " << samples << " s over " << s_cures
                           << " treatments: sent to the lounge after every cure";
}

}  // namespace
