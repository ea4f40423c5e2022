#pragma once
// A patient giving up a stop of its route.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_CureFailState : public StateBase {
  public:
    explicit Patient_CureFailState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
