#pragma once
// A ghost sucked in by a handyman's vacuum: it turns its back on him and dies; at the end of the
// death it vanishes in smoke, says which handyman removed it, and is recycled.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class Cleaner;
class GhostAI;

class Ghost_CaughtState : public StateBase {
  public:
    static constexpr double SmokeSeconds = 1;

    explicit Ghost_CaughtState(GhostAI& ai);
    Ghost_CaughtState& SetCatcher(Cleaner* cleaner);
    ::Cleaner* Catcher() const;
    void Enter() override;
    void Exit() override;

  private:
    void Die();

    RoleStateTool tool;
    GhostAI* ghostAi;
    engine::Ref<::Cleaner> catcher;
};
