#pragma once
// The spy strolling to a random litter spot, bench or stroll point; it observes where it stands
// once it arrives or after 5 s, whichever comes first.

#include <array>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"
#include "hospital/SceneEventType.h"

class RoleEventBehaviour;
class SpyAI;

class Spy_WanderState : public StateBase {
  public:
    static constexpr double kWanderSeconds = 5.0;
    static constexpr std::array<SceneEventType, 3> WanderEventType{
        SceneEventType::Trash, SceneEventType::PublicSit, SceneEventType::stroll};

    explicit Spy_WanderState(SpyAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void Start();

    // A usable point of a kind drawn uniformly from the three; the other kinds in turn when the
    // drawn one has none; none when the scene has none of them.
    static RoleEventBehaviour* RandomWanderPoint();

  protected:
    RoleStateTool tool;
    SpyAI* spyAi;
    engine::Subscription iDisposable;
};
