#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// One added while stepping waits for the next frame.
template <class T>
void StepAll(std::vector<Ref<T>>& list, float deltaTime, const char* what) {
    Engine& engine = Engine::Current();
    const size_t count = list.size();
    bool dropped = false;
    for (size_t i = 0; i < count; ++i) {
        T* item = list[i].Get();
        if (!item) {
            dropped = true;
            continue;
        }
        if (item->isActiveAndEnabled()) engine.Guard(what, [&] { item->Step(deltaTime); });
    }
    if (dropped) std::erase_if(list, [](const Ref<T>& r) { return r == nullptr; });
}

}  // namespace

void AnimationSystem::Add(Animator& animator) {
    animators_.emplace_back(animator);
}

void AnimationSystem::Add(SkeletonAnimation& skeleton) {
    skeletons_.emplace_back(skeleton);
}

void AnimationSystem::OnStep() {
    const float dt = Time::DeltaTime();
    // An animator knows from its own enable hooks whether it is active and enabled, which spares
    // the walk up to its object for each of them every frame.
    Engine& engine = Engine::Current();
    const size_t count = animators_.size();
    bool dropped = false;
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].Get();
        if (!animator) {
            dropped = true;
            continue;
        }
        if (animator->playing_) engine.Guard("animator", [&] { animator->Step(dt); });
    }
    if (dropped) std::erase_if(animators_, [](const Ref<Animator>& r) { return r == nullptr; });
    StepAll(skeletons_, dt, "skeleton animation");
}

}  // namespace engine
