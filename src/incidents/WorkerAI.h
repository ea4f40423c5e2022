#pragma once
// A construction worker's brain: from the working state it picks its next activity (a tool or a
// walk) and comes back to pick again.

#include "characters/RoleAI.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class StateDebug;
class Worker;

class WorkerAI : public RoleAI {
  public:
    void Init(RoleBase* role) override;
    // Its agent set up, the worker starts working on the next frame.
    void StartAI() override;
    virtual void StateInit();

    void StartWorkerAI();
    void TakeTool(Action action);
    void GiveBackTool(Action action);
    void ChangeRecycle();

    ::Worker* Worker() const { return worker.Get(); }

  private:
    engine::Ref<::Worker> worker;
    engine::Ref<StateDebug> AIStateDebug;
    engine::Subscription startTimer;
};
