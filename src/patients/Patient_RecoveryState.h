#pragma once
// A patient's recovery-room stay: a running machine or an exercise walk.

#include "patients/Patient_InHospitalState.h"

class Patient_RecoveryState : public Patient_InHospitalState {
  public:
    explicit Patient_RecoveryState(PatientAI& ai);
};
