#pragma once
// A character's animator: plays an animation state by the animator's integer parameter. The
// controllers come with the characters; until then a state is only remembered.

#include "characters/RoleAnimatorState.h"
#include "engine/scene/Component.h"

class RoleBase;

class RoleAnimator : public engine::Component {
  public:
    // `role` may be none (the interface's 3D view passes none).
    virtual void Init(RoleBase*) {}
    void SetStage(RoleAnimatorState state) { stage = state; }
    RoleAnimatorState Stage() const { return stage; }

  private:
    RoleAnimatorState stage = RoleAnimatorState::NULL_;
};
