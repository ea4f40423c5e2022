#pragma once
// A diagnosed patient waiting in its desk's line for a working device.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_WaitDeviceErrorState : public StateBase {
  public:
    explicit Patient_WaitDeviceErrorState(PatientAI& ai);

    // neutral until built
    // The desk's line called: tries again for a free working device.
    void CallQueueIndex();

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
