#include "patients/Patient_InHospitalState.h"

#include "patients/PatientAI.h"

Patient_InHospitalState::Patient_InHospitalState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_InHospitalState::CallQueueIndex() {}
