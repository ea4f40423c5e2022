#pragma once
// A diagnosed patient holding while the ghost-catching tutorial is at its first step.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_WaitGhostGuideState : public StateBase {
  public:
    explicit Patient_WaitGhostGuideState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
