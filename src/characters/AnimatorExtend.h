#pragma once
// Integer parameters written with an end-of-clip callback. The callback runs at most once: when
// the clip of the value written ends, or 5.5 s after the request if the object is then active,
// whichever comes first; both belong to the animated object's life.

#include <cstdint>
#include <functional>
#include <string>

#include "characters/AnimatorOverCallMgr.h"
#include "engine/anim/Animator.h"

class AnimatorExtend {
  public:
    static constexpr double kFallbackSeconds = 5.5;

    static void SetInteger(engine::Animator* animation, const std::string& name, int32_t value,
                           std::function<void()> action, int32_t layer = 0);
    static void AddOverCall(engine::Animator& animation, const AnimatorOverCallMgr::LayerCall& call);
    static void RemoveOverCall(engine::Animator& animation, const AnimatorOverCallMgr::LayerCall& call);
};
