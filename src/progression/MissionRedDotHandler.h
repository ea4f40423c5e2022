#pragma once
// The mission button's marker: on while a daily or weekly reward box, or a finished mission of a
// list whose experience is not yet full, waits to be claimed.

#include "progression/RedDotHandler.h"

class MissionRedDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots redDots) override;
    bool GetResult() const override;
};
