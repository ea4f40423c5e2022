#include "patients/Patient_CaughtState.h"

#include "patients/PatientAI.h"

Patient_CaughtState::Patient_CaughtState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
