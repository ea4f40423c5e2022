#pragma once
// A patient walking to a litter spot and dropping litter there.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_TrashState : public StateBase {
  public:
    explicit Patient_TrashState(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
