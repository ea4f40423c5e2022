#pragma once
// A patient leaving the scene: on the next frame it is recycled.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_RecycleState : public StateBase {
  public:
    explicit Patient_RecycleState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
