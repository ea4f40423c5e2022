#pragma once
// The excavator's last state: only current, so that nothing still pending from the others acts.

#include "characters/StateBase.h"

class ExcavatorAI;

class Excavator_RecycleState : public StateBase {
  public:
    explicit Excavator_RecycleState(ExcavatorAI&) {}
};
