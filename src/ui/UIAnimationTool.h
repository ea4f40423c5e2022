#pragma once
// Shared interface animations: the pop-in of a widget, a repeating pulse, and the flight of reward
// pictures to a target on the screen.
//   UIAnimationTool::GetInstance().TopAni(transform, {1, 1, 1});

#include <functional>
#include <memory>

#include "core/Singleton.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"

class UIAnimationTool : public Strake::Common::Singleton<UIAnimationTool> {
  public:
    static constexpr float kTopAniDuration = 0.2f;
    static constexpr float kFlyFirstDelay = 0.8f;  // seconds before the first picture flies
    static constexpr float kFlyDelayStep = 0.1f;   // added per picture
    static constexpr float kFlySpeed = 1500.0f;    // units per second
    static constexpr float kFlyResizeDuration = 0.5f;
    static constexpr float kPulsePeriod = 2.0f;
    static constexpr float kPulseHalf = 0.3f;

    void Init() override {}

    // Scales the widget from 0 to `scale` times its current local scale (per axis), activating it.
    engine::Tween TopAni(engine::Transform* transform, const engine::Vector3& scale);
    // Flies the reward pictures of the treasure effect from world `position` to `target`, each
    // showing `sprite`; `action` runs when the last one ("Image3") lands.
    void ImageFlyAni(const engine::Vector3& position, engine::Transform* target, const engine::Sprite* sprite,
                     std::function<void()> action);
    // Pulses the widget every 2 s while it is active, until StopPresentSuperAni.
    void PlayPresentSuperAni(engine::Transform* transform);
    // Ends every timer and stream bound to the widget's object.
    void StopPresentSuperAni(engine::Transform* transform);

    engine::Vector3 vector11{1.1f, 1.1f, 1.1f};

  private:
    static void FlyPicture(engine::GameObject& effect, engine::Transform& target, engine::Transform& picture,
                           const std::shared_ptr<std::function<void()>>& onLanded);
};
