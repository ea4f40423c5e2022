#pragma once
// The spy running out of the hospital after its eighth trick; taps no longer reach it. A run cut
// short, or one that never arrives, ends at the exit all the same: a spy left standing in the
// hospital would be counted as present and keep every later spy away.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class RoleEventBehaviour;
class SpyAI;

class Spy_LeavingState : public StateBase {
  public:
    // Longer than any run across the hospital takes.
    static constexpr double kLeaveBackstopSeconds = 60.0;

    explicit Spy_LeavingState(SpyAI& ai);

    void Enter() override;
    void Exit() override;

  protected:
    // Put at the exit, then recycled on the next frame.
    void WarpOut();

    RoleStateTool tool;
    SpyAI* spyAi;
    engine::Ref<RoleEventBehaviour> exitPoint;
};
