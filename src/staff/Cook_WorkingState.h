#pragma once
// A cook (or waiter) at its station: every half second it looks for an order to take, and every
// few seconds it leaves when no guest holds a seat any more.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class NurseAI;

class Cook_WorkingState : public StateBase {
  public:
    static constexpr double PollSeconds = 0.5;

    explicit Cook_WorkingState(NurseAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void IsStartWorking();

  protected:
    RoleStateTool tool;
    NurseAI* roleAi;
    engine::Subscription pollTimer;
    engine::Subscription leaveTimer;
};
