#pragma once
// The handyman's plain walking state. Nothing sends a handyman there (his walks belong to his
// repair and ghost-catching states), so it has no behaviour of its own.

#include "characters/StateBase.h"

class CleanerAI;

class Cleaner_MovingState : public StateBase {
  public:
    explicit Cleaner_MovingState(CleanerAI& ai) : cleanerAi(&ai) {}

  private:
    [[maybe_unused]] CleanerAI* cleanerAi;
};
