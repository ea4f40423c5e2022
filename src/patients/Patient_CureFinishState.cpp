#include "patients/Patient_CureFinishState.h"

#include "patients/PatientAI.h"

Patient_CureFinishState::Patient_CureFinishState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
