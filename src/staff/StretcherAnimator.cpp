/*
 * Plays the move and idle stages on the animators of two child bearers and leaves the other stages
 * to RoleAnimator. Init finds the bearers by name, and SetStage then writes their "Action"
 * integer; a bearer that was not found is skipped.
 */
#include "staff/StretcherAnimator.h"

#include "characters/AnimatorExtend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

engine::Animator* BearerAnimator(const engine::Transform& root, const char* name) {
    const engine::Transform* bearer = root.Find(name);
    return bearer ? bearer->gameObject().GetComponent<engine::Animator>() : nullptr;
}

void SetBearer(engine::Animator* bearer, int32_t value, const RoleAnimator::Action& action) {
    if (!bearer) return;
    if (action)
        AnimatorExtend::SetInteger(bearer, "Action", value, action);
    else
        bearer->SetInteger("Action", value);
}

}  // namespace

void StretcherAnimator::Init(RoleBase* role) {
    RoleAnimator::Init(role);
    animator1 = engine::Ref<engine::Animator>(BearerAnimator(transform(), "Npc1"));
    animator2 = engine::Ref<engine::Animator>(BearerAnimator(transform(), "Npc2"));
}

void StretcherAnimator::SetStage(::RoleAnimatorState stage, Action action) {
    switch (stage) {
        case ::RoleAnimatorState::Ani_Move:
            // The action is passed on unmoved here, because both bearers need it; with both
            // present it is handed over twice.
            SetBearer(animator1.Get(), BearerMove1, action);
            SetBearer(animator2.Get(), BearerMove2, action);
            break;
        case ::RoleAnimatorState::Ani_Idle:
            SetBearer(animator1.Get(), BearerIdle, action);
            SetBearer(animator2.Get(), BearerIdle, action);
            break;
        default:
            RoleAnimator::SetStage(stage, std::move(action));
            break;
    }
    // Recorded here for the bearer stages as well, since those do not go through the base's
    // SetStage.
    roleAnimatorState = stage;
}
