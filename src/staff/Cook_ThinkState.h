#pragma once
// A cook deciding: to its stove while guests hold seats, else a break.

#include "staff/Cook_MovingState.h"
#include "staff/Nurse_ThinkState.h"

class Cook_ThinkState : public Nurse_ThinkState {
  public:
    using Nurse_ThinkState::Nurse_ThinkState;
    void ChangeMoving() override { ChangeState<Cook_MovingState>(); }
};
