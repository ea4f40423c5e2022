#pragma once
// The trophy button's marker: on while a trophy reward can be collected.

#include "progression/RedDotHandler.h"

class TrophyRedDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots redDots) override;
    bool GetResult() const override;
};
