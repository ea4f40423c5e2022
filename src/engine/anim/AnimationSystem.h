#pragma once
// Advances every animator and skeletal animation once a frame, in frame phase 5 (after the
// navigation agents, before the tweens), on game time, in the order they awoke. Inactive or
// disabled ones do not advance; destroyed ones are dropped.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Engine.h"

namespace engine {

class Animator;
class SkeletonAnimation;

class AnimationSystem final : public EngineService {
  public:
    static AnimationSystem& Get() { return Engine::Current().Service<AnimationSystem>(); }

    ServiceOrder Order() const override { return ServiceOrder::Animation; }
    void OnStep() override;

    void Add(Animator& animator);
    void Add(SkeletonAnimation& skeleton);

  private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<SkeletonAnimation>> skeletons_;
};

}  // namespace engine
