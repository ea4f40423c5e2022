#pragma once
// A waiter at its post: looks for a shelved dish to carry.

#include "staff/Cook_WorkingState.h"

class Waiter_WorkingState : public Cook_WorkingState {
  public:
    using Cook_WorkingState::Cook_WorkingState;
    void IsStartWorking() override;
};
