#pragma once
// A ghost floating from point to point of its area (litter spots, death spots, stroll points),
// laughing at each. The flight derives from it: the same choice of point, at fleeing speed, and a
// pause to think on arrival.

#include <cstdint>
#include <vector>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "hospital/SceneEventType.h"

class GhostAI;
class RoleEventBehaviour;

class Ghost_WanderState : public StateBase {
  public:
    static inline const std::vector<SceneEventType> WanderEventType{
        SceneEventType::Trash, SceneEventType::DeathAppear, SceneEventType::stroll};
    static constexpr int32_t PointTries = 5;
    // With no point to float to, the ghost waits this long and looks again.
    static constexpr double NoPointRetrySeconds = 1;

    explicit Ghost_WanderState(GhostAI& ai);

    void Enter() override;
    void Exit() override;
    // A point of one of the wander kinds in the ghost's area, not the one chosen last; none after
    // five misses.
    RoleEventBehaviour* GetRandomRoleEventBehaviour();

  protected:
    virtual void StartMove();
    virtual void OnArrive();
    // Floats to a new point at the speed with the stage; false when there is no point.
    bool MoveToPoint(float speed, RoleAnimatorState stage);

    RoleStateTool tool;
    GhostAI* ghostAi;
    engine::Ref<RoleEventBehaviour> lastPoint;
    engine::Subscription retry;
};

class Ghost_FlightState : public Ghost_WanderState {
  public:
    using Ghost_WanderState::Ghost_WanderState;

  protected:
    void StartMove() override;
    void OnArrive() override;
};
