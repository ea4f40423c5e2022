#pragma once
// A treated patient: the cure result, the coin and the way on.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_CureFinishState : public StateBase {
  public:
    explicit Patient_CureFinishState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
