#pragma once
// A patient killed (by the reaper, or in a fight); a ghost rises where it fell.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_OnKillState : public StateBase {
  public:
    explicit Patient_OnKillState(PatientAI& ai);

    // neutral until built
    Patient_OnKillState& SetIsPlayAni(bool playAni);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
