#pragma once
// A 2D skeletal animation on an object (talking heads): its skeleton data and the state of its
// tracks, advanced on game time x timeScale in frame phase 5 while active and enabled. Completion
// handlers added once it has awoken belong to its object's life (see AnimationState).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;
class AnimationSystem;

class SkeletonAnimation final : public Component {
  public:
    // None when no data is set or its asset is missing.
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return state_.data(); }
    void skeletonData(std::shared_ptr<const SkeletonData> data);

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    float timeScale() const { return timeScale_; }
    void timeScale(float scale) { timeScale_ = scale; }

    SkeletonAnimation() = default;
    ~SkeletonAnimation() override;
    SkeletonAnimation(const SkeletonAnimation&) = delete;
    SkeletonAnimation& operator=(const SkeletonAnimation&) = delete;

    // Advances by `deltaTime` seconds of game time (before timeScale).
    void Step(float deltaTime) { state_.Update(deltaTime * timeScale_); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<SkeletonAnimation>& fields);

  private:
    std::string dataPath_;  // the serialized field
    float timeScale_ = 1;
    AnimationState state_;
    bool playing_ = false;  // between OnEnable and OnDisable: active and enabled
    // The animation system's: registration order (0 before Awake), and whether it lists this one.
    uint64_t order_ = 0;
    bool listed_ = false;
    AnimationSystem* system_ = nullptr;

    friend class AnimationSystem;
};

}  // namespace engine
