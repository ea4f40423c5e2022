#pragma once
// An excavator drives to another point of its group, drawn at random, and digs there. A group of
// one point gives no drive: it digs again where it stands.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class ExcavatorAI;

class Excavator_MovingState : public StateBase {
  public:
    explicit Excavator_MovingState(ExcavatorAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    ExcavatorAI* excavatorAi;
};
