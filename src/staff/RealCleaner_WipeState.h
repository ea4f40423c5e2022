#pragma once
// A sweeper wipes a floor spot: first it draws a spot and walks there, then it wipes, which
// raises the hospital's cleanliness when done.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class RealCleanerAI;

class RealCleaner_WipeState : public StateBase {
  public:
    // How long the wipe's effect stays on the floor.
    static constexpr double EffectSeconds = 5.0;

    explicit RealCleaner_WipeState(RealCleanerAI& ai);
    void Enter() override;
    void Exit() override;

    // The target is forgotten and the event sent even when the state was already left.
    void WipeFinish();

  private:
    void ShowWipeEffect(RoleEventBehaviour& point);

    RoleStateTool tool;
    RealCleanerAI* realCleanerAi;
    bool wiping = false;  // the wipe's clip runs
};
