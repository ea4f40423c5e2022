#pragma once
// A member of staff being scolded by the dean. The walk to the dean and the apology come with the
// dean; until then nobody can be scolded.

#include "characters/StateBase.h"

class NurseAI;

class Staff_Scolded_State : public StateBase {
  public:
    explicit Staff_Scolded_State(NurseAI& ai) : nurseAi(&ai) {}

  protected:
    NurseAI* nurseAi;
};
