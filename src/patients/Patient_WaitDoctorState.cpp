#include "patients/Patient_WaitDoctorState.h"

#include "patients/PatientAI.h"

Patient_WaitDoctorState::Patient_WaitDoctorState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}
