#pragma once
// The event markers: nothing drives them, so a refresh leaves them as they are.

#include "progression/RedDotHandler.h"

class EventRedDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots) override {}
};
