#pragma once
// A fight's prisoner led away to the police car.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_CaughtState : public StateBase {
  public:
    explicit Patient_CaughtState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
