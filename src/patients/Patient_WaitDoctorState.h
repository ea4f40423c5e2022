#pragma once
// A patient in consultation with its clinic's doctor.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_WaitDoctorState : public StateBase {
  public:
    explicit Patient_WaitDoctorState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
