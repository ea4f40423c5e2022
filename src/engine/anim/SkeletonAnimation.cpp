/*
 * Ties a skeletal animation component to the animation system: it joins on Awake, is played and
 * stopped as it is enabled and disabled, and leaves on destruction.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/ComponentTypes.h"

namespace engine {

void SkeletonAnimation::skeletonData(std::shared_ptr<const SkeletonData> data) {
    // Null leaves the old path in place, so a missing asset still keeps its serialized name.
    if (data) dataPath_ = data->path();
    state_.ClearTracks();
    state_.data(std::move(data));
}

SkeletonAnimation::~SkeletonAnimation() {
    if (listed_ && system_) system_->Forget(*this);
}

void SkeletonAnimation::Awake() {
    state_.owner(&gameObject());
    AnimationSystem::Get().Add(*this);
}

void SkeletonAnimation::OnEnable() {
    playing_ = true;
    if (AnimationSystem* system = AnimationSystem::Find()) system->Play(*this);
}

void SkeletonAnimation::OnDisable() {
    playing_ = false;
    if (AnimationSystem* system = AnimationSystem::Find()) system->Stop(*this);
}

void SkeletonAnimation::Describe(Fields<SkeletonAnimation>& fields) {
    fields.Add("skeletonData", &SkeletonAnimation::dataPath_)
        .Add("timeScale", &SkeletonAnimation::timeScale_)
        .OnDeserialized([](SkeletonAnimation& s) {
            // Runs once the fields are read; an empty path loads nothing.
            if (!s.dataPath_.empty()) s.skeletonData(AnimationLibrary::Get().LoadSkeletonData(s.dataPath_));
        });
}

}  // namespace engine
