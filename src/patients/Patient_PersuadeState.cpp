/*
 * Keeps a patient standing in its talk pose, turned to the chat partner found in its role data;
 * the turn is made on entry and again a frame later.
 */
#include "patients/Patient_PersuadeState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "patients/PatientAI.h"

Patient_PersuadeState::Patient_PersuadeState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_PersuadeState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    FaceSpy();
    patientAi->StopMove();
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Talk, {});
    // A walk cut off here still steers the character for one more frame.
    tool.NextFrame([this] { FaceSpy(); });
}

void Patient_PersuadeState::FaceSpy() {
    // With no role, role data or chat partner the patient keeps its heading; both turns look the
    // partner up afresh.
    RoleBase* role = tool.Role();
    const RoleData* data = role ? role->GetRoleData() : nullptr;
    if (const RoleBase* spy = data ? data->ChatRole() : nullptr)
        RoleStateTool::FaceTo(*role, spy->transform().position());
}

void Patient_PersuadeState::Exit() {
    tool.NewVisit();
    iDisposable.Dispose();
    StateBase::Exit();
}
