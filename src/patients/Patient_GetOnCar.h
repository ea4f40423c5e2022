#pragma once
// A patient getting back into its car at its parking place and driving off.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_GetOnCar : public StateBase {
  public:
    explicit Patient_GetOnCar(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
