#pragma once
// A worker walks to the next point of its group, handing its tool back first; at the point it
// picks its next activity. A group of one point gives no walk: it picks again at once.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class WorkerAI;

class Worker_MovingState : public StateBase {
  public:
    explicit Worker_MovingState(WorkerAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    void Walk();
    RoleStateTool tool;
    WorkerAI* workerAi;
};
