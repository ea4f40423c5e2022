#pragma once
// A patient being treated on its device.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_CureState : public StateBase {
  public:
    explicit Patient_CureState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
