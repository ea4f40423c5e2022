#pragma once
// A diagnosed patient waiting in its desk's line for a working device. It tries on entry and
// every time the desk's line calls it: a device given back or repaired re-announces the line.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_WaitDeviceErrorState : public StateBase {
  public:
    explicit Patient_WaitDeviceErrorState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    // Takes the first free working device of the clinic and goes to treatment with it.
    void CallQueueIndex();

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
