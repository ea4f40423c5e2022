#include "patients/Patient_GuideWaitState.h"

#include "patients/PatientAI.h"

Patient_GuideWaitState::Patient_GuideWaitState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
