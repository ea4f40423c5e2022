#pragma once
// A patient walking (or driving) to the point under its route cursor, or to a raw target; on
// arrival it hands over to the state of the point's kind.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Math.h"

class PatientAI;
class RoleEventBehaviour;

class Patient_MovingState : public StateBase {
  public:
    explicit Patient_MovingState(PatientAI& ai);

    // neutral until built
    Patient_MovingState& SetMovingEventBehaviour(RoleEventBehaviour* point);
    Patient_MovingState& SetArriveDistance(float distance);
    Patient_MovingState& SetMoveTarget(const engine::Vector3& target);
    Patient_MovingState& SetMoveOrientation(const engine::Vector3& orientation);
    // Re-targets without replaying the walk animation.
    void ChangeMoveTarget();

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
};
