#pragma once
// The surgery button's marker: nothing is ever waiting there, so it stays hidden.

#include "progression/RedDotHandler.h"

class SurgeryRedDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots redDots) override { ShowFirst(redDots, false); }
};
