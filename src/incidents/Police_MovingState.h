#pragma once
// The officer drives or walks to the route point under his cursor: the police parking place (in
// the car to get out, on foot leading the prisoner to get back in), the car exit, then the car
// recycling point. A walk that fails or takes too long is tried again a few times; then the
// errand is given up, or a prisoner would wait forever and no fight would start again.

#include <cstdint>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class PoliceAI;
class RoleEventBehaviour;

class Police_MovingState : public StateBase {
  public:
    static constexpr float LeadArriveDistance = 1.3f;
    static constexpr float CarExitArriveDistance = 0.15f;
    static constexpr int32_t MoveRetries = 3;
    static constexpr double RetryDelay = 1;
    // Longer than any drive or walk across the hospital takes.
    static constexpr double MoveTimeout = 90;

    explicit Police_MovingState(PoliceAI& ai);

    void Enter() override;
    void Exit() override;
    void MoveFinish(bool finish);

  protected:
    void StartMove();
    void Arrived(RoleEventBehaviour& target);

    RoleStateTool tool;
    PoliceAI* policeAi;
    int32_t failures = 0;
    engine::Subscription retry;
};
