/*
 * Gives up the current stop: the device goes back, the route is advanced and the patient is sent
 * to the new point through the moving state.
 */
#include "patients/Patient_CureFailState.h"

#include "characters/RoleTitleMgr.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_MovingState.h"

Patient_CureFailState::Patient_CureFailState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_CureFailState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    Patient* patient = patientAi->GetPatient();
    RoleData* data = patient ? patient->GetRoleData() : nullptr;
    if (!data) return;
    patient->RecycleCureDevice();
    RoleTitleMgr& titles = RoleTitleMgr::GetInstance();
    titles.RemoveTalkEvent(patient);
    RoleEventBehaviour* next = data->GetNext();
    if (Patient_MovingState* moving = fsmState->GetState<Patient_MovingState>()) {
        // The target is handed over before the change, so the moving state has it when it is
        // entered.
        moving->SetMovingEventBehaviour(next);
        ChangeState<Patient_MovingState>();
    }
    titles.AddEmojiEvent(patient, kGiveUpEmoji);
}

void Patient_CureFailState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
