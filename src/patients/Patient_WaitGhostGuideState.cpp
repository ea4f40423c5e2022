#include "patients/Patient_WaitGhostGuideState.h"

#include "patients/PatientAI.h"

Patient_WaitGhostGuideState::Patient_WaitGhostGuideState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
