#pragma once
// Glides the slider of its object to a new value over a given time. It steps the value itself,
// frame by frame, without a tween; a new slide replaces a running one and starts from the
// slider's current value. Only a running slide takes a frame step: an idle slider costs nothing,
// and a slide belongs to the life of its object it was started in.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/Subscription.h"
#include "engine/ui/Slider.h"

class TweenSlider final : public engine::Component {
  public:
    static void RegisterComponentType();

    // tweenTime <= 0 sets the value at once and calls the callback; otherwise the value glides
    // there and the callback runs when the time is up (not when replaced by another slide).
    void SetValue(float value, std::function<void()> callback = {}, float tweenTime = 0.2f);
    bool IsRuning() const { return tween_flag && !m_step.IsDisposed(); }

    void Start() override;
    void OnDestroy() override;

    std::string_view TypeName() const override { return "TweenSlider"; }

  private:
    void TakeSlider();
    void Step();
    void Stop();

    engine::Ref<engine::Slider> m_slider;
    bool tween_flag = false;
    float m_tweenTime = 0;
    float m_elapse = 0;
    float m_delatValue = 0;
    std::function<void()> m_cb;
    engine::Subscription m_step;
};
