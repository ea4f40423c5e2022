#pragma once
// A cook on its way; arriving at its stove puts it to work.

#include "staff/Nurse_MovingState.h"

class Cook_MovingState : public Nurse_MovingState {
  public:
    using Nurse_MovingState::Nurse_MovingState;
    SceneEventType GetDefault() const override { return SceneEventType::Cooking; }
};
