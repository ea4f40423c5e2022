#pragma once
// A vehicle drives to its target point on entry and reports the arrival to MoveFinish; kinds say
// whether it turns to the point's orientation there.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class RoleAI;
class RoleEventBehaviour;

class Car_MovingState : public StateBase {
  public:
    explicit Car_MovingState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    void SetTarget(RoleEventBehaviour* target);
    RoleEventBehaviour* Target() const { return target.Get(); }

  protected:
    virtual void StartMove();
    virtual void MoveFinish(bool finish) = 0;
    virtual bool IsTurn() const { return true; }

    RoleStateTool tool;
    RoleAI* ai;
    engine::Ref<RoleEventBehaviour> target;
};
