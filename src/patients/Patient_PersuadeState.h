#pragma once
// A patient listening to the rival's spy.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_PersuadeState : public StateBase {
  public:
    explicit Patient_PersuadeState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
