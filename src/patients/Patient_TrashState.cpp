#include "patients/Patient_TrashState.h"

#include "patients/PatientAI.h"

Patient_TrashState::Patient_TrashState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
