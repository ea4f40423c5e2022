#pragma once
// The dean at his desk: a desk animation, another drawn after 6 s, and after 20 s he thinks
// again. Away from the desk he walks there first.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class DeanAI;

class Dean_WorkingState : public StateBase {
  public:
    static constexpr double WorkSeconds = 20;
    static constexpr double SecondAniSeconds = 6;

    explicit Dean_WorkingState(DeanAI& ai);

    void Enter() override;
    void Exit() override;
    void PlayWorkAni();

  protected:
    RoleStateTool tool;
    DeanAI* deanAi;
    engine::Subscription iDisposable;
    engine::Subscription iDisposableAni;
};
