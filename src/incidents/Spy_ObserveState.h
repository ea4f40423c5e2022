#pragma once
// The spy stopping to look around or to telephone; every second observation leads to a trick.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class SpyAI;

class Spy_ObserveState : public StateBase {
  public:
    static constexpr int32_t kObservationsPerTrick = 2;
    // A draw above this (of 0 to 100) looks around; the others telephone.
    static constexpr int32_t kPhoneBound = 50;

    explicit Spy_ObserveState(SpyAI& ai);

    void Enter() override;
    void Exit() override;

  protected:
    void ShowPhone(bool show);

    RoleStateTool tool;
    SpyAI* spyAi;
};
