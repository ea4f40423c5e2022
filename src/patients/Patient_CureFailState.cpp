#include "patients/Patient_CureFailState.h"

#include "patients/PatientAI.h"

Patient_CureFailState::Patient_CureFailState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
