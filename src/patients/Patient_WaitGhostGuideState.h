#pragma once
// A diagnosed patient holding before its treatment while the ghost-catching tutorial is at its
// first step: it checks at once and then every second, and the tutorial's release names nobody.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class PatientAI;

class Patient_WaitGhostGuideState : public StateBase {
  public:
    static constexpr double PollSeconds = 1;

    explicit Patient_WaitGhostGuideState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    // Unless the ghost-catching tutorial is still before its step 1, the patient goes to its
    // treatment and the poll stops.
    void IsCurrentGuideFinish();

  protected:
    void GoToCure();

    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Subscription idiDisposable;
};
