#pragma once
// A ghost held for a tutorial: idle, caught at the first contact, until the tutorial lets it go.
// Nothing sends a ghost here yet.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class GhostAI;

class Ghost_WaitGuideState : public StateBase {
  public:
    explicit Ghost_WaitGuideState(GhostAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    GhostAI* ghostAi;
};
