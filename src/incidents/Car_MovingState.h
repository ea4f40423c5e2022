#pragma once
// A vehicle drives to its target point on entry and reports the arrival to MoveFinish; kinds say
// whether it turns to the point's orientation there. An exit point is passed, not stopped at: the
// arrival is told within 6 units while the car rolls on. Without a kind of its own it is the award
// car's drive: parking place, exit point, removal point.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class RoleAI;
class RoleEventBehaviour;

class Car_MovingState : public StateBase {
  public:
    static constexpr float kExitArriveDistance = 6;

    explicit Car_MovingState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    void SetTarget(RoleEventBehaviour* target);
    RoleEventBehaviour* Target() const { return target.Get(); }
    // A null point is ignored.
    Car_MovingState& SetMovingEventBehaviour(RoleEventBehaviour* point);
    // StartMove sets it again from the target's kind.
    Car_MovingState& SetArriveDistance(float distance);

  protected:
    virtual void StartMove();
    virtual void MoveFinish(bool finish);
    virtual bool IsTurn() const;

    RoleStateTool tool;
    RoleAI* ai;
    engine::Ref<RoleEventBehaviour> target;
    // -1: the default arrival distance.
    float arriveDistance = -1;
};
