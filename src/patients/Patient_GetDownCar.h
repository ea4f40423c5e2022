#pragma once
// A patient getting out of its car at its parking place.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_GetDownCar : public StateBase {
  public:
    explicit Patient_GetDownCar(PatientAI& ai);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
