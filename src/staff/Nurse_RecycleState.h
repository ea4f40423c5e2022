#pragma once
// A member of staff on its way back to the pool: no behaviour of its own.

#include "characters/StateBase.h"

class NurseAI;

class Nurse_RecycleState : public StateBase {
  public:
    explicit Nurse_RecycleState(NurseAI& ai) : nurseAi(&ai) {}

  protected:
    NurseAI* nurseAi;
};
