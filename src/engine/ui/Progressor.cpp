/*
 * Moves a shown value to its target, at once or through a tween. SetProgress converts to a value
 * and calls SetValue, and both ways end in Show, which updates the image and tells the listeners.
 */
#include "engine/ui/Progressor.h"

#include <algorithm>

#include "engine/assets/ComponentTypes.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"

namespace engine {

float Progressor::progress() const {
    if (math::Approximately(minValue, maxValue)) return 0;
    return math::InverseLerp(minValue, maxValue, value_);
}

void Progressor::SetValue(float v, bool instantAction) {
    // Ordering the bounds keeps the clamp valid for a reversed range, such as 10 down to 0.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    // A tween still running would overwrite the new value.
    tween_.Kill();
    if (instantAction || animationDuration <= 0) {
        Show(v);
        return;
    }
    tween_ = tweens::Value(value_, v, animationDuration, [this](float x) { Show(x); })
                 .SetEase(animationEase)
                 .SetUpdate(true)
                 .SetLink(Ref<Object>(static_cast<Object*>(this)));
}

void Progressor::SetProgress(float p, bool instantAction) {
    SetValue(math::Lerp(minValue, maxValue, math::Clamp01(p)), instantAction);
}

void Progressor::Show(float v) {
    // The image is refreshed even for an equal value, but listeners run only on a change.
    const bool changed = v != value_;
    value_ = v;
    if (Image* image = targetImage.Get()) image->fillAmount = progress();
    if (changed) onValueChanged.Invoke(value_);
}

void Progressor::Start() {
    // Shows the starting value without raising onValueChanged.
    if (Image* image = targetImage.Get()) image->fillAmount = progress();
}

void Progressor::OnDestroy() {
    tween_.Kill();
}

void Progressor::Describe(Fields<Progressor>& f) {
    f.Add("minValue", &Progressor::minValue)
        .Add("maxValue", &Progressor::maxValue)
        .Add("animationDuration", &Progressor::animationDuration)
        .Add("animationEase", &Progressor::animationEase)
        .Add("targetImage", &Progressor::targetImage)
        .Add("value", &Progressor::value_);
}

}  // namespace engine
