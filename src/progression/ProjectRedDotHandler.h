#pragma once
// The project button's marker: nothing is ever waiting there, so it stays hidden.

#include "progression/RedDotHandler.h"

class ProjectRedDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots redDots) override { ShowFirst(redDots, false); }
};
