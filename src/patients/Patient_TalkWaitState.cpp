/*
 * Polls the desk's staff member on a repeating timer and returns the patient to Patient_TalkState
 * when the talk may begin. The desk makes the round trip with the patient: the talk state sets it
 * here before changing, and CheckStaff sets it back. Exit stops the timer, so no check outlives
 * the stay.
 */
#include "patients/Patient_TalkWaitState.h"

#include "characters/RoleEventBehaviour.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_TalkState.h"
#include "staff/Nurse.h"

Patient_TalkWaitState::Patient_TalkWaitState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

Patient_TalkWaitState& Patient_TalkWaitState::SetTalkEventBehaviour(RoleEventBehaviour* point) {
    talkEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    return *this;
}

void Patient_TalkWaitState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    Patient* patient = patientAi->GetPatient();
    RoleEventBehaviour* point = talkEventBehaviour.Get();
    // Looked up once per stay; each check then asks the same person.
    staff =
        engine::Ref<Nurse>(patient && point ? Patient_TalkState::GetDeskStaff(*point, *patient) : nullptr);
    check.Dispose();
    check = tool.Every(CheckPeriod, [this] { CheckStaff(); });
}

void Patient_TalkWaitState::Exit() {
    tool.NewVisit();
    check.Dispose();
    StateBase::Exit();
}

void Patient_TalkWaitState::CheckStaff() {
    Nurse* deskStaff = staff.Get();
    if (Patient_TalkState::IsCuredFirstPatientHold() || !deskStaff || !deskStaff->IsWorking()) return;
    check.Dispose();
    Patient_TalkState* talk = fsmState->GetState<Patient_TalkState>();
    if (!talk) return;
    // Patient_TalkState::Enter starts its queue check from this desk.
    talk->SetTalkEventBehaviour(talkEventBehaviour.Get());
    ChangeState<Patient_TalkState>();
}
