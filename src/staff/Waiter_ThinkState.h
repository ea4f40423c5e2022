#pragma once
// A waiter deciding: to its post while guests hold seats, else a break.

#include "staff/Nurse_ThinkState.h"
#include "staff/Waiter_MovingState.h"

class Waiter_ThinkState : public Nurse_ThinkState {
  public:
    using Nurse_ThinkState::Nurse_ThinkState;
    void ChangeMoving() override { ChangeState<Waiter_MovingState>(); }
};
