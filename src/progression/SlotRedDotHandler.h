#pragma once
// The prize wheel's marker: on while a free spin is left.

#include "progression/RedDotHandler.h"

class SlotRedDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots redDots) override;
    bool GetResult() const override;
};
