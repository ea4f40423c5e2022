#pragma once
// A sweeper sweeps up litter: fetch broom and dustpan from a tool point, sweep the untaken pieces
// one after another, bring the tools back. Leaving it in any way frees the piece it held.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class RealCleanerAI;

class RealCleaner_SweepState : public StateBase {
  public:
    explicit RealCleaner_SweepState(RealCleanerAI& ai);
    void Enter() override;
    void Exit() override;

    // Back to thinking, when the sweep is still what the sweeper does.
    void SweepFinish();
    FSMState* RootSweepState() const { return rootSweepState.get(); }

  private:
    RealCleanerAI* realCleanerAi;
    std::unique_ptr<FSMState> rootSweepState;
    bool leaving = false;
};

// Walk to a tool point and take broom and dustpan.
class RealCleaner_GetBesomState : public StateBase {
  public:
    explicit RealCleaner_GetBesomState(RealCleanerAI& ai);
    void Enter() override;
    void Exit() override;
    virtual void MoveFinish();

  protected:
    RoleStateTool tool;
    RealCleanerAI* realCleanerAi;
};

// Walk to the held litter spot, taking one first when none is held.
class RealCleaner_FindTrashState : public StateBase {
  public:
    explicit RealCleaner_FindTrashState(RealCleanerAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    RealCleanerAI* realCleanerAi;
};

// Sweep the piece on the held spot; quicker with the tool room's bonus.
class RealCleaner_SweepingState : public StateBase {
  public:
    static constexpr float BaseSweepSeconds = 5.1f;
    static constexpr float MinSweepSeconds = 1.0f;

    explicit RealCleaner_SweepingState(RealCleanerAI& ai);
    void Enter() override;
    void Exit() override;
    void SweepFinish();

    // With the tool room's sweeping bonus in percent.
    static float SweepSeconds(float bonus);
    // The clip plays faster by as much as the sweep is shorter.
    static float PlaybackSpeed(float bonus) { return BaseSweepSeconds / SweepSeconds(bonus); }

  private:
    RoleStateTool tool;
    RealCleanerAI* realCleanerAi;
    engine::Subscription sweepTimer;
};

// Walk to a tool point and give broom and dustpan back.
class RealCleaner_BackBesomState : public StateBase {
  public:
    explicit RealCleaner_BackBesomState(RealCleanerAI& ai);
    void Enter() override;
    void Exit() override;
    virtual void MoveFinish();

  protected:
    RoleStateTool tool;
    RealCleanerAI* realCleanerAi;
};

// The nested machine's end: hands back to the sweep state.
class RealCleaner_SweepExitState : public StateBase {
  public:
    RealCleaner_SweepExitState(RealCleanerAI& ai, std::function<void()> finishCallBack)
        : realCleanerAi(&ai), FinishCallBack(std::move(finishCallBack)) {}
    void Enter() override;
    RealCleanerAI* Ai() const { return realCleanerAi; }

  private:
    RealCleanerAI* realCleanerAi;
    std::function<void()> FinishCallBack;
};
