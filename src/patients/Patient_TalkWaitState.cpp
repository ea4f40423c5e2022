#include "patients/Patient_TalkWaitState.h"

#include "patients/PatientAI.h"

Patient_TalkWaitState::Patient_TalkWaitState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

Patient_TalkWaitState& Patient_TalkWaitState::SetTalkEventBehaviour(RoleEventBehaviour* /*point*/) {
    return *this;
}
