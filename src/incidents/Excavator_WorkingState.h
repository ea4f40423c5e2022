#pragma once
// An excavator digs and tips its load workMaxNum (2 or 3) times, then moves on; the digging
// effect shows from 1.3 s into each dig until the tip ends.

#include <cstdint>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class ExcavatorAI;

class Excavator_WorkingState : public StateBase {
  public:
    static constexpr double EffectDelaySeconds = 1.3;

    explicit Excavator_WorkingState(ExcavatorAI& ai);
    void Enter() override;
    void Exit() override;

    int32_t workMaxNum = 5;
    int32_t workNum = 0;

  private:
    void Dig();
    void Topple();
    void ToppleFinish();
    RoleStateTool tool;
    ExcavatorAI* excavatorAi;
    engine::Subscription effectTimer;
};
