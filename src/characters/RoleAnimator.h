#pragma once
// A character's animator: plays a logical stage through the animator's "Action" parameter.

#include <functional>

#include "characters/RoleAnimatorState.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class RoleBase;

class RoleAnimator : public engine::Component {
  public:
    // `role` may be none (the interface's 3D view passes none).
    virtual void Init(RoleBase* role);
    virtual void SetStage(RoleAnimatorState state, std::function<void()> action = {}) {
        (void)action;
        roleAnimatorState = state;
    }
    ::RoleAnimatorState RoleAnimatorState() const { return roleAnimatorState; }
    ::RoleAnimatorState Stage() const { return roleAnimatorState; }

  protected:
    engine::Ref<RoleBase> roleBase;
    ::RoleAnimatorState roleAnimatorState = ::RoleAnimatorState::NULL_;
};
