#pragma once
// The collection book's marker: on while the book has entries the player has not seen.

#include "progression/RedDotHandler.h"

class IllustrateRedDotHandler : public RedDotHandler {
  public:
    void UpdateRedDot(RedDots redDots) override;
};
