#pragma once
// A character's animator: turns logical stages into values of the animator's "Action" parameter,
// shows and hides the hand props that belong to a stage, and passes the caller's callback on to
// the end of the stage's clip (AnimatorExtend). Kinds override SetStage with tables of their own.

#include <functional>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleAnimatorType.h"
#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class RoleBase;

class RoleAnimator : public engine::Component {
  public:
    using Action = std::function<void()>;

    // `role` may be none (the interface's 3D view passes none).
    virtual void Init(RoleBase* role);
    virtual void SetStage(::RoleAnimatorState stage, Action action = {});

    void SetInteger(int32_t value, Action action);
    void SetSpeed(float speed);
    void Recycle() { SetStage(::RoleAnimatorState::Ani_Idle, {}); }
    // Shows the cola while the character holds one, full or empty.
    void SetCokeShow();

    engine::Animator* Animator() const { return animator.Get(); }
    void Animator(engine::Animator* value) { animator = engine::Ref<engine::Animator>(value); }
    ::RoleAnimatorState RoleAnimatorState() const { return roleAnimatorState; }
    ::RoleAnimatorState Stage() const { return roleAnimatorState; }

  protected:
    // Writes the stage's value; false for a stage this table leaves alone.
    bool WriteStage(::RoleAnimatorState stage, ::RoleAnimatorState previous, Action action);
    // A callback that runs only while this component lives.
    Action Guarded(std::function<void(RoleAnimator&)> then);

    engine::Ref<engine::Animator> animator;
    engine::Ref<RoleBase> roleBase;
    ::RoleAnimatorState roleAnimatorState = ::RoleAnimatorState::NULL_;
};
