#include "ui/TweenSlider.h"

#include <utility>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

void TweenSlider::RegisterComponentType() {
    engine::ComponentTypes::Register<TweenSlider>("TweenSlider");
}

void TweenSlider::Start() {
    TakeSlider();
}

void TweenSlider::TakeSlider() {
    if (m_slider == nullptr) m_slider = gameObject().GetComponent<engine::Slider>();
}

void TweenSlider::SetValue(float value, std::function<void()> callback, float tweenTime) {
    TakeSlider();
    if (tweenTime <= 0) {
        tween_flag = false;
        m_elapse = 0;
        m_cb = nullptr;
        if (m_slider != nullptr) m_slider->SetValue(value);
        if (callback) callback();
        return;
    }
    const float current = m_slider != nullptr ? m_slider->value() : 0.0f;
    m_cb = std::move(callback);
    m_tweenTime = tweenTime;
    m_delatValue = (value - current) / tweenTime;
    m_elapse = 0;
    tween_flag = true;
}

// The last step is not clamped to the target: the value may overshoot by up to one frame's step
// (within the slider's range), as the bars have always done.
void TweenSlider::Update() {
    if (!tween_flag) return;
    const float dt = engine::Time::DeltaTime();
    m_elapse += dt;
    if (m_slider != nullptr) m_slider->SetValue(m_slider->value() + m_delatValue * dt);
    if (m_elapse < m_tweenTime) return;
    tween_flag = false;
    m_elapse = 0;
    // The callback may start the next slide.
    auto cb = std::move(m_cb);
    m_cb = nullptr;
    if (cb) cb();
}
