#pragma once
// The spy collecting itself after a flee: it wanders again on the next frame, or leaves when it
// has played all its tricks meanwhile.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class SpyAI;

class Spy_ThinkState : public StateBase {
  public:
    explicit Spy_ThinkState(SpyAI& ai);

    void Enter() override;
    void Exit() override;

  protected:
    RoleStateTool tool;
    SpyAI* spyAi;
};
