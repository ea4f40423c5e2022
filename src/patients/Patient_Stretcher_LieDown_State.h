#pragma once
// An emergency patient on the stretcher and the emergency bed until cured.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_Stretcher_LieDown_State : public StateBase {
  public:
    explicit Patient_Stretcher_LieDown_State(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
