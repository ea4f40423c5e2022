#pragma once
// A tool activity (the cigar here; the hammer and the chainsaw derive): the worker hands back
// another tool, takes this one, then works with it for 6 to 9 s and picks again. Holding this
// tool already, it works at once.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class Worker;
class WorkerAI;

class Worker_CigarState : public StateBase {
  public:
    static constexpr double MinWorkSeconds = 6;
    static constexpr double MaxWorkSeconds = 9;

    explicit Worker_CigarState(WorkerAI& ai);
    void Enter() override;
    void Exit() override;

  protected:
    // The activity's clip.
    virtual void PlayerAni();
    // The worker holds this activity's tool.
    virtual bool IsHave() const;
    // This activity's tool in the hand.
    virtual void ShowTool();

    ::Worker* Worker() const;
    WorkerAI* workerAi;

  private:
    void Take();
    void Work();
    RoleStateTool tool;
    engine::Subscription workTimer;
};
