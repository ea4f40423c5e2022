#include "patients/Patient_PersuadeState.h"

#include "patients/PatientAI.h"

Patient_PersuadeState::Patient_PersuadeState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
