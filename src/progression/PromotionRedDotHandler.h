#pragma once
// The promotion marker: nothing is ever waiting there, so it stays hidden.

#include "progression/RedDotHandler.h"

class PromotionRedDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots redDots) override { ShowFirst(redDots, false); }
};
