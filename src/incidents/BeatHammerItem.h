#pragma once
// The one-shot hammer that comes down on a tapped ghost or spy: it plays the hammer model's clip,
// runs its strike callback at the strike and its ground callback (after the impact's dust,
// vibration and sound) when it hits the ground, and goes when the clip ends. It knows nothing of
// its target: a callback checks for itself that its receiver still wants it.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class BeatHammerItem final : public engine::Component {
  public:
    static constexpr int32_t BeatEvent = 100;
    static constexpr int32_t GroundEvent = 101;
    static constexpr double GroundEffectSeconds = 0.5;

    void SetBeatCallBack(std::function<void()> callback) { m_beatingCallback = std::move(callback); }
    void SetBeatGroundCallBack(std::function<void()> callback) { m_beatGroundCallback = std::move(callback); }

    const std::function<void()>& BeatCallBack() const { return m_beatingCallback; }
    const std::function<void()>& BeatGroundCallBack() const { return m_beatGroundCallback; }

    void OnEnable() override { ShowHammer(); }
    void ShowHammer();
    void HammerCallBack(int32_t value);
    void AnimatorFinish();

    engine::GameObject* EffectHammer() const { return effectHammer.Get(); }
    engine::Animator* HammerAnimator() const { return hammerAnimator.Get(); }

  private:
    engine::Ref<engine::GameObject> effectHammer;
    engine::Ref<engine::Animator> hammerAnimator;
    std::function<void()> m_beatingCallback;
    std::function<void()> m_beatGroundCallback;
};
