#pragma once
// The side-panel button's marker: on while a free spin is left or today's sign-in is still open.

#include "progression/RedDotHandler.h"

class SidePanelRedDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots redDots) override;
    bool GetResult() const override;
};
