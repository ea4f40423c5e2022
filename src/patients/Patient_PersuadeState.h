#pragma once
// A patient listening to the rival's spy: it faces the spy, stands and talks until the spy sends
// it home or another state takes over.

#include <cstdint>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "core/QEventSystem.h"
#include "engine/time/Subscription.h"

class PatientAI;

class Patient_PersuadeState : public StateBase {
  public:
    explicit Patient_PersuadeState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    // The spy ends the persuasion itself; these do nothing.
    void PersuadeFinish() {}
    void OnEndPeruadeTalk(int32_t /*key*/, const QEventSystem::Args& /*param*/) {}

  protected:
    // Turns to its chat partner, the spy.
    void FaceSpy();

    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Subscription iDisposable;
};
