#pragma once
// A patient sitting a while on a public seat.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_SeatState : public StateBase {
  public:
    explicit Patient_SeatState(PatientAI& ai);

    // neutral until built
    // The line of the patient's next desk called it.
    void CallQueueIndex();

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
