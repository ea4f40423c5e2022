#pragma once
// The stretcher's animator: the two bearers "Npc1" and "Npc2" push it or stand.

#include "characters/RoleAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"

class StretcherAnimator : public RoleAnimator {
  public:
    static constexpr int32_t BearerMove1 = 77;
    static constexpr int32_t BearerMove2 = 78;
    static constexpr int32_t BearerIdle = 1;

    // Also takes the bearers' animators (none for a bearer missing).
    void Init(RoleBase* role) override;
    // Ani_Move and Ani_Idle set the bearers, each with the callback; other stages are the base's.
    void SetStage(::RoleAnimatorState stage, Action action = {}) override;

    engine::Ref<engine::Animator> animator1;
    engine::Ref<engine::Animator> animator2;
};
