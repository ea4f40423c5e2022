#pragma once
// The speed-up button's marker: on while no speed-cure boost runs.

#include "progression/RedDotHandler.h"

class SpeedUpDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots redDots) override;
};
