#include "patients/Patient_RecycleState.h"

#include "characters/RoleAnimatorState.h"
#include "patients/PatientAI.h"

Patient_RecycleState::Patient_RecycleState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_RecycleState::Enter() {
    StateBase::Enter();
    tool.NewVisit();
    // Not at once: the arrival that brought the patient here is still running.
    tool.NextFrame([this] {
        patientAi->Recycle();
        patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    });
}
