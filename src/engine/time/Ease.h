#pragma once
// Easing curves of tweens: progress in [0, 1] to eased progress. Every curve gives exactly 0 at 0
// and exactly 1 at 1, so a tween lands on its end value; back and elastic curves overshoot between.

#include "engine/base/EnumNames.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};
const EnumTable<Ease>& EnumNames(Ease);

// The eased progress at t (clamped to [0, 1]).
float Evaluate(Ease ease, float t);

}  // namespace engine
