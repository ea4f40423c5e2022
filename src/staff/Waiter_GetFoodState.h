#pragma once
// A waiter fetches its order's dish at the serving counter, sets it on the guest's table and
// walks back to its post.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class WaiterAI;

class Waiter_GetFoodState : public StateBase {
  public:
    explicit Waiter_GetFoodState(WaiterAI& ai);

    void Enter() override;
    void Exit() override;

  private:
    void AtCounter();
    void Served();

    RoleStateTool tool;
    WaiterAI* waiterAi;
};
