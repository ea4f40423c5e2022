#include "patients/Patient_OnKillState.h"

#include "patients/PatientAI.h"

Patient_OnKillState::Patient_OnKillState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

Patient_OnKillState& Patient_OnKillState::SetIsPlayAni(bool /*playAni*/) {
    return *this;
}
