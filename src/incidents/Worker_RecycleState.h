#pragma once
// The worker's last state: only current, so that nothing still pending from the others acts.

#include "characters/StateBase.h"

class WorkerAI;

class Worker_RecycleState : public StateBase {
  public:
    explicit Worker_RecycleState(WorkerAI&) {}
};
