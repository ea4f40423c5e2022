#include "patients/Patient_RecoveryState.h"

#include "patients/PatientAI.h"

Patient_RecoveryState::Patient_RecoveryState(PatientAI& ai) : Patient_InHospitalState(ai) {}
