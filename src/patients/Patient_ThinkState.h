#pragma once
// A patient deciding where to go while its next desk's line is too long.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_ThinkState : public StateBase {
  public:
    explicit Patient_ThinkState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
