#pragma once
// A waiter on its way; arriving at its post puts it to work.

#include "staff/Nurse_MovingState.h"

class Waiter_MovingState : public Nurse_MovingState {
  public:
    using Nurse_MovingState::Nurse_MovingState;
    SceneEventType GetDefault() const override { return SceneEventType::WaiterIdle; }
};
