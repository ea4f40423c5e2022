#pragma once
// The injector prop and its own animator, which plays the injector's state.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "staff/CasualtyNurseData.h"

class InjectorCtrl {
  public:
    explicit InjectorCtrl(engine::GameObject* injector);

    // The callback runs when the state's clip ends.
    void SetInjectorAnimator(InjectorState state, std::function<void()> callback);

    engine::Ref<engine::GameObject> injectorObj;
    engine::Ref<engine::Animator> animator;
};
