#pragma once
// At the car recycling point the officer leaves the game with his car, on the next frame.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PoliceAI;

class Police_RecycleState : public StateBase {
  public:
    explicit Police_RecycleState(PoliceAI& ai);

    void Enter() override;
    void Exit() override;

  protected:
    RoleStateTool tool;
    PoliceAI* policeAi;
};
