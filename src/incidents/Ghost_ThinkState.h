#pragma once
// A ghost between two moves: its catch sphere on again and any stun count forgotten, it wanders
// on in the next frame.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class GhostAI;

class Ghost_ThinkState : public StateBase {
  public:
    explicit Ghost_ThinkState(GhostAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    GhostAI* ghostAi;
};
