#pragma once
// The end of a visit: the spy goes back to the character registry and its pool, and the
// cool-down before the next spy starts.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class SpyAI;

class Spy_RecycleState : public StateBase {
  public:
    explicit Spy_RecycleState(SpyAI& ai);

    void Enter() override;
    void Exit() override;

  protected:
    RoleStateTool tool;
    SpyAI* spyAi;
};
