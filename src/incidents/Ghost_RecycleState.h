#pragma once
// The end of a ghost's life: it is recycled in the next frame.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class GhostAI;

class Ghost_RecycleState : public StateBase {
  public:
    explicit Ghost_RecycleState(GhostAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    GhostAI* ghostAi;
};
