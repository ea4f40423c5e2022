#include "patients/Patient_TalkState.h"

#include "patients/PatientAI.h"

Patient_TalkState::Patient_TalkState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
