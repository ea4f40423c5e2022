/*
 * Looks up the prop's animator once, at construction, and passes states to it as its integer
 * "Action".
 */
#include "staff/InjectorCtrl.h"

#include "characters/AnimatorExtend.h"

InjectorCtrl::InjectorCtrl(engine::GameObject* injector) : injectorObj(injector) {
    if (injector)
        animator = engine::Ref<engine::Animator>(injector->GetComponentInChildren<engine::Animator>(true));
}

// Without an animator nothing is played and the callback is not run.
void InjectorCtrl::SetInjectorAnimator(InjectorState state, std::function<void()> callback) {
    if (engine::Animator* a = animator.Get())
        AnimatorExtend::SetInteger(a, "Action", static_cast<int32_t>(state), std::move(callback), 0);
}
