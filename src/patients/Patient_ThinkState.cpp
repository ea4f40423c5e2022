#include "patients/Patient_ThinkState.h"

#include "patients/PatientAI.h"

Patient_ThinkState::Patient_ThinkState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
