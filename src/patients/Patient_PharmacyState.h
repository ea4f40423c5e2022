#pragma once
// A patient's pharmacy visit: a counter with a nurse, medicine, pay.

#include "patients/Patient_InHospitalState.h"

class Patient_PharmacyState : public Patient_InHospitalState {
  public:
    explicit Patient_PharmacyState(PatientAI& ai);
};
