/*
 * Keeps a clip's events sorted as they are inserted, and moves both counters so that players
 * notice the change.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    ++eventsVersion_;
    ++eventsAddedAnywhere_;
}

}  // namespace engine
