#pragma once
// The authored hospital after start-up, with a patient made a prisoner the way a deadly fight's
// result makes one, and the officer the result calls for him.

#include <gtest/gtest.h>

#include <functional>

#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "incidents/FightMgr.h"
#include "incidents/Police.h"
#include "incidents/PoliceAI.h"
#include "incidents/PoliceData.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"

class PoliceTest : public StartupTest {
  protected:
    void OpenHospital() {
        ASSERT_TRUE(engine().scenes().LoadScene("Login"));
        StepSeconds(8);
        ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    }
    // A new patient, a few seconds into its visit, made a prisoner by a deadly fight's result.
    Patient* Prisoner() {
        Patient* patient = RoleMgr::GetInstance().ClickCreatePatient();
        if (!patient) return nullptr;
        StepSeconds(3);
        FightMgr::GetInstance();  // it listens from its first use on, as when a fight began
        QEventSystem::SendEvent(GameEvent::FightResult, {engine::Value(patient), engine::Value()});
        return patient;
    }
    // The one officer on duty; none when there is none.
    static Police* Officer() {
        const auto* officers =
            RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::Police);
        if (!officers) return nullptr;
        for (const auto& [id, role] : *officers)
            if (auto* police = dynamic_cast<Police*>(role.Get())) return police;
        return nullptr;
    }
    template <class State>
    static bool OfficerIn() {
        Police* police = Officer();
        return police && police->GetRoleAI()->IsCurrentState<State>();
    }
    bool StepUntil(const std::function<bool()>& condition, double seconds) {
        for (int64_t i = 0, frames = static_cast<int64_t>(seconds * 60); i < frames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
};
