#pragma once
// A handyman's ghost hunt: claim a free ghost, fetch the vacuum from the tool point, chase the
// ghost until a contact catches it (the ghost decides: it flees while it has flights left), then
// the next free ghost or the vacuum back. The whole hunt runs at the raised speed; leaving it for
// any reason frees his ghost for the other handymen.

#include <cstdint>
#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "engine/time/Tween.h"
#include "staff/Cleaner_FixState.h"

class CleanerAI;
class Ghost;

class Cleaner_CatchGhostState : public StateBase {
  public:
    explicit Cleaner_CatchGhostState(CleanerAI& ai);

    void Enter() override;
    void Exit() override;
    // Chasing: the only nested state in which a contact catches.
    bool IsCanCatchGhost() const;
    void CatchGhostFinish();

    FSMState& RootCatchState() const { return *rootCatchState; }

  private:
    void OnStartCatchGhost(const RoleStateTool::Args& args);

    RoleStateTool tool;
    std::unique_ptr<FSMState> rootCatchState;
    CleanerAI* cleanerAi;
};

// What the hunt does next: back with the vacuum or out when no ghost is his or free, claim one,
// chase his ghost, or fetch the vacuum for it.
class Cleaner_CatchGhostThinkState : public StateBase {
  public:
    explicit Cleaner_CatchGhostThinkState(CleanerAI& ai) : cleanerAi(&ai) {}
    void Enter() override;

  private:
    CleanerAI* cleanerAi;
};

// The claim, made before the vacuum is fetched: the ghost is his while he walks to the tool point.
class Cleaner_FindGhostState : public StateBase {
  public:
    explicit Cleaner_FindGhostState(CleanerAI& ai) : cleanerAi(&ai) {}
    void Enter() override;

  private:
    CleanerAI* cleanerAi;
};

class Cleaner_GetVacuumState : public Cleaner_GetThingsState {
  public:
    using Cleaner_GetThingsState::Cleaner_GetThingsState;
    void MoveFinish(bool arrived) override;
};

class Cleaner_BackVacuumState : public Cleaner_BackThingsState {
  public:
    using Cleaner_BackThingsState::Cleaner_BackThingsState;
    void MoveFinish(bool arrived) override;
};

// The chase: a walk to where the ghost is now, re-aimed by a timer of 0.8 to 1.5 s drawn per
// chase and renewed on each arrival, until his ghost is gone.
class Cleaner_TraceGhostState : public StateBase {
  public:
    static constexpr double MinPeriod = 0.8;
    static constexpr double MaxPeriod = 1.5;

    explicit Cleaner_TraceGhostState(CleanerAI& ai);
    void Enter() override;
    void Exit() override;
    void TraceStep();

  private:
    RoleStateTool tool;
    CleanerAI* CleanerAi;
    engine::Subscription iDisposable;
};

// The catch: he faces the ghost with the suction on, twice through the catch, and it costs him
// Rest_enery_ghost stamina.
class Cleaner_CatchingState : public StateBase {
  public:
    static constexpr float TurnSeconds = 0.3f;
    static constexpr double AfterSecondCatch = 0.3;

    explicit Cleaner_CatchingState(CleanerAI& ai);
    Cleaner_CatchingState& SetTargetCatchGhost(Ghost* ghost);
    Ghost* TargetCatchGhost() const;
    void Enter() override;
    void Exit() override;

  private:
    void CatchFinish();

    RoleStateTool tool;
    CleanerAI* cleanerAi;
    engine::Ref<Ghost> targetCatchGhost;
    engine::Tween tweener;
    engine::Subscription afterCatch;
};

class Cleaner_CatchGhostExitState : public StateBase {
  public:
    explicit Cleaner_CatchGhostExitState(std::function<void()> finish) : FinishCallBack(std::move(finish)) {}
    void Enter() override;

  private:
    std::function<void()> FinishCallBack;
};
