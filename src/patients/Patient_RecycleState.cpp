#include "patients/Patient_RecycleState.h"

#include "patients/PatientAI.h"

Patient_RecycleState::Patient_RecycleState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
