#pragma once
// Steps the running tweens once a frame (after navigation and animators) and finds them by target.
// Tweens step in the order they were made; one made during the step starts at the next one.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/time/TweenCore.h"

namespace engine {

class Transform;

class TweenService final : public EngineService {
  public:
    ~TweenService() override;

    // The running engine's service, created on first use.
    static TweenService& Current();

    ServiceOrder Order() const override { return ServiceOrder::Tweens; }
    void OnStep() override;

    // Starts stepping a new tween, with the defaults below.
    void Add(const std::shared_ptr<detail::TweenCore>& tween);
    // The running tweens whose target is `target` (tweens inside sequences excepted), stopped where
    // they stand, or first completed with `complete`. Returns how many.
    int32_t Kill(const Object& target, bool complete);
    // The same for the transform, then each transform below it, depth first.
    int32_t KillInChildren(const Transform& root, bool complete);
    int32_t Count(const Object& target) const;
    // Tweens at the root that are not killed.
    int32_t ActiveCount() const;

    // Defaults of new tweens.
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;

  private:
    // Killed tweens leave the list and their closures are freed; tweens taken by sequences leave it.
    void Compact();

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
