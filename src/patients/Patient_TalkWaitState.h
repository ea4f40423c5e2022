#pragma once
// A patient holding at its desk while the desk's staff member is away.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;
class RoleEventBehaviour;

class Patient_TalkWaitState : public StateBase {
  public:
    explicit Patient_TalkWaitState(PatientAI& ai);

    // neutral until built
    Patient_TalkWaitState& SetTalkEventBehaviour(RoleEventBehaviour* point);

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
