#include "patients/Patient_CureState.h"

#include "patients/PatientAI.h"

Patient_CureState::Patient_CureState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
