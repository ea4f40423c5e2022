#pragma once
// A patient's ward stay: queue at the desk, a bed, sleep, pay, walk on. Also the base of the
// pharmacy visit and the recovery-room stay.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_InHospitalState : public StateBase {
  public:
    explicit Patient_InHospitalState(PatientAI& ai);

    // neutral until built
    // The desk's line called the patient.
    virtual void CallQueueIndex();

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
