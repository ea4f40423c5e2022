#pragma once
// A cook cooks its order at the stove, carries the dish to its shelf and walks back.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class CookAI;

class Cook_CookingState : public StateBase {
  public:
    explicit Cook_CookingState(CookAI& ai);

    void Enter() override;
    void Exit() override;

  private:
    void Cooked();
    void OnShelf();

    RoleStateTool tool;
    CookAI* cookAi;
    engine::Subscription cookTimer;
    bool ringShown = false;
};
