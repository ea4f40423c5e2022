#pragma once
// A member of staff resting in the lounge. The walk there and the sleep come with the lounge;
// until then the lounge never takes anyone in.

#include "characters/StateBase.h"

class NurseAI;

class Staff_RestState : public StateBase {
  public:
    explicit Staff_RestState(NurseAI& ai) : nurseAi(&ai) {}

  protected:
    NurseAI* nurseAi;
};
