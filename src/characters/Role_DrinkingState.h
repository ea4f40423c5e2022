#pragma once
// A character drinking at a water dispenser: it reserves a free one, walks there, drinks, frees
// it and thinks again. Leaving the state frees the dispenser.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class RoleAI;
class RoleEventBehaviour;

class Role_DrinkingState : public StateBase {
  public:
    explicit Role_DrinkingState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void MoveFinish(bool finish);
    virtual void ChangeThink();
    void MoveDrinkingEventPos();
    void DrinkWaterFinish();

    RoleEventBehaviour* DrinkingEventBehaviour() const { return drinkingEventBehaviour.Get(); }

  protected:
    // Frees the dispenser held, if any, and forgets it.
    void FreeDispenser();

    RoleStateTool tool;
    RoleAI* roleAi;
    engine::Ref<RoleEventBehaviour> drinkingEventBehaviour;
};
