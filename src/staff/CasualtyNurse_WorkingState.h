#pragma once
// The emergency nurse at her post: every half second she looks for a patient lying on a bed
// without a nurse and binds herself to it; with no patient at all she goes to think.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class CasualtyNurseAI;

class CasualtyNurse_WorkingState : public StateBase {
  public:
    static constexpr double WaitNurseCheckSeconds = 0.5;

    explicit CasualtyNurse_WorkingState(CasualtyNurseAI& ai);

    void Enter() override;
    void Exit() override;

  private:
    void GetOffWork();
    void FindWaitingPatient();

    RoleStateTool tool;
    CasualtyNurseAI* casualtyNurseAi;
    engine::Subscription iDisposable;
    engine::Subscription iDisposable2;
};
