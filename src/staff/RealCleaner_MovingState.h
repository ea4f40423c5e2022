#pragma once
// A sweeper's walk to its move target at its normal speed; arriving at a floor spot to wipe
// starts the wiping. An interrupted walk does nothing.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class RealCleanerAI;

class RealCleaner_MovingState : public StateBase {
  public:
    explicit RealCleaner_MovingState(RealCleanerAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    void MoveFinish();
    void GiveUp();

    RoleStateTool tool;
    RealCleanerAI* realCleanerAi;
};
