// A new game on the authored hospital while no guide can run: nothing in play waits for a guide.
// The first patient (the tutorial's) is treated like any other, and with the lounge open the
// clinic's doctor rests only when tired, not after every cure.
#include <gtest/gtest.h>

#include <cstdint>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentMgr.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"
#include "staff/Doctor.h"
#include "staff/NurseAI.h"
#include "staff/Staff_RestState.h"

namespace {

engine::Ref<Patient> s_first;
bool s_firstTreated = false;
int32_t s_cures = 0;

void OnCure(int32_t, const QEventSystem::Args& args) {
    ++s_cures;
    if (!args.empty() && args[0].IsObject() && s_first && args[0].AsObject().Get() == s_first.Get())
        s_firstTreated = true;
}

class TutorialStandInScenarioTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        s_first = nullptr;
        s_firstTreated = false;
        s_cures = 0;
        QEventSystem::RegisterEvent(GameEvent::CurePatient, &OnCure);
    }
    void TearDown() override {
        QEventSystem::UnRegisterEvent(GameEvent::CurePatient, &OnCure);
        s_first = nullptr;
        StartupTest::TearDown();
    }
    void Boot() {
        ASSERT_TRUE(engine().scenes().LoadScene("Login"));
        StepSeconds(8);
        ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    }
    static Patient* GuidePatient() {
        const auto* patients = RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::Patient);
        if (!patients) return nullptr;
        for (const auto& [id, role] : *patients)
            if (auto* patient = dynamic_cast<Patient*>(role.Get());
                patient && patient->PatientData() && patient->PatientData()->IsGuideRole())
                return patient;
        return nullptr;
    }
};

TEST_F(TutorialStandInScenarioTest, TheFirstPatientOfANewGameIsTreated) {
    Boot();
    for (int i = 0; i < 120 && !s_first; ++i) {
        StepSeconds(1);
        s_first = GuidePatient();
    }
    ASSERT_TRUE(s_first) << "a new game's first patient is the tutorial's";
    EXPECT_EQ(s_first->PatientData()->PatientDepartmentType(), DepartmentType::CosPlay)
        << "the clinic whose tutorial patient only a guide would release";
    for (int i = 0; i < 240 && !s_firstTreated; ++i)
        StepSeconds(1);
    EXPECT_TRUE(s_firstTreated) << "the tutorial patient is still waiting for its guide";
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
    EXPECT_LT(share, 0.25) << "the doctor rested " << resting << " s of " << samples << " s over " << s_cures
                           << " treatments: sent to the lounge after every cure";
}

}  // namespace
