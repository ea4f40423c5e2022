#pragma once
// A tapped ghost: the hammer comes down on it; struck, it faints for Ghost_dizzy_time seconds,
// wakes, and blinks (deaf to taps) while it thinks again. Until it thinks, one contact with a
// vacuum is a flight and the next a catch.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class GhostAI;

class Ghost_ClickRoleState : public StateBase {
  public:
    explicit Ghost_ClickRoleState(GhostAI& ai);
    void Enter() override;
    void Exit() override;
    // The hammer's strike; nothing once the ghost has left this state.
    void Strike();

  private:
    void Faint();
    void Awake();

    RoleStateTool tool;
    GhostAI* ghostAi;
    engine::Subscription dizzyTimer;
};
