#pragma once
// A fight's prisoner led away by the police: it walks slowly to a police parking place, is no
// longer a prisoner there and leaves. A walk that does not get there leaves it in this state.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_CaughtState : public StateBase {
  public:
    static constexpr float CaughtSpeed = 2;
    static constexpr float ArriveDistance = 1.3f;

    explicit Patient_CaughtState(PatientAI& ai);

    void Enter() override;
    void Exit() override;

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
