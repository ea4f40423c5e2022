#include "patients/Patient_PharmacyState.h"

#include "patients/PatientAI.h"

Patient_PharmacyState::Patient_PharmacyState(PatientAI& ai) : Patient_InHospitalState(ai) {}
