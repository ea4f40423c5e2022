#include "ui/TweenSlider.h"

#include <utility>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"

void TweenSlider::RegisterComponentType() {
    engine::ComponentTypes::Register<TweenSlider>("TweenSlider");
}

void TweenSlider::Start() {
    TakeSlider();
}

void TweenSlider::TakeSlider() {
    if (m_slider == nullptr) m_slider = gameObject().GetComponent<engine::Slider>();
}

void TweenSlider::OnDestroy() {
    m_step.Dispose();
}

void TweenSlider::Stop() {
    tween_flag = false;
    m_elapse = 0;
    m_step.Dispose();
}

void TweenSlider::SetValue(float value, std::function<void()> callback, float tweenTime) {
    TakeSlider();
    if (tweenTime <= 0) {
        Stop();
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
    // Subscribed anew for each slide: a stream of the object's previous life may not have been
    // dropped yet.
    m_step.Dispose();
    m_step = engine::Scheduler::Get().EveryFrame(
        [self = engine::Ref<TweenSlider>(this)] {
            if (TweenSlider* slider = self.Get()) slider->Step();
        },
        {.owner = engine::Ref<engine::GameObject>(gameObject()), .onlyWhileActive = true});
}

// The last step is not clamped to the target: the value may overshoot by up to one frame's step
// (within the slider's range), as the bars have always done.
void TweenSlider::Step() {
    if (!enabled()) return;
    const float dt = engine::Time::DeltaTime();
    m_elapse += dt;
    if (m_slider != nullptr) m_slider->SetValue(m_slider->value() + m_delatValue * dt);
    if (m_elapse < m_tweenTime) return;
    Stop();
    // The callback may start the next slide.
    auto cb = std::move(m_cb);
    m_cb = nullptr;
    if (cb) cb();
}
