#pragma once
// The sign-in button's marker: on until the player signs in today.

#include "progression/RedDotHandler.h"

class SignInRedDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots redDots) override;
};
