#pragma once
// A worker picks its next activity: a draw of 0..MaxNum against the running sums of the weights,
// in table order (cigar 60, chainsaw 100, hammer 100, walk 80).

#include <cstdint>
#include <utility>
#include <vector>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class WorkerAI;

class Worker_WorkingState : public StateBase {
  public:
    explicit Worker_WorkingState(WorkerAI& ai);
    void Enter() override;
    void Exit() override;

    // The activity of a draw in 0..MaxNum.
    RoleAnimatorState Choose(int32_t draw) const;

    std::vector<std::pair<RoleAnimatorState, int32_t>> weights;
    int32_t MaxNum = 0;

  private:
    RoleStateTool tool;
};
