#pragma once
// The ambulance's animator: its rear doors "men_L" and "men_R" turn open and shut.

#include <functional>

#include "characters/RoleAnimator.h"
#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Subscription.h"

enum class AmbulanceAnimatorState { Idle = 0, OpenDoor = 1 };

class AmbulanceAnimator : public RoleAnimator {
  public:
    static constexpr float DoorSeconds = 0.5f;

    // Finds the doors when not set, and shuts them.
    void Init(RoleBase* role) override;
    using RoleAnimator::SetStage;
    // Turns the doors; `done` runs when the right one is there (after the doors' time on a model
    // without doors). Another value does nothing.
    void SetStage(AmbulanceAnimatorState state, std::function<void()> done);

    engine::Ref<engine::Transform> men_L;
    engine::Ref<engine::Transform> men_R;

  private:
    engine::Subscription doorTimer;
};
