#pragma once
// The tutorial patient holding at its arrival point until the tutorial lets it go; the release
// names nobody, so every patient holding here walks on.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_GuideWaitState : public StateBase {
  public:
    explicit Patient_GuideWaitState(PatientAI& ai);

    void Enter() override;
    void Exit() override;

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
