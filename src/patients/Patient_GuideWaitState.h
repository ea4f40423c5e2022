#pragma once
// The tutorial patient holding at its arrival point until the tutorial lets it go.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_GuideWaitState : public StateBase {
  public:
    explicit Patient_GuideWaitState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
