#pragma once
// The dean walks to his move target; on arrival the target's kind says what he does there.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class DeanAI;

class Dean_MovingState : public StateBase {
  public:
    explicit Dean_MovingState(DeanAI& ai);

    void Enter() override;
    void Exit() override;
    void MoveFinish();

  protected:
    RoleStateTool tool;
    DeanAI* deanAi;
    bool arrived = false;
};
