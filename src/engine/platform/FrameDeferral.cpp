/*
 * Hands the scheduler a wrapper that checks a weak reference to the owner's token before calling
 * fn.
 */
#include "engine/platform/FrameDeferral.h"

#include "engine/time/Scheduler.h"

namespace engine {

void FrameDeferral::Later(int64_t frames, std::function<void()> fn) const {
    Scheduler::Get().FramesLater(frames, [alive = std::weak_ptr<int>(alive_), fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

}  // namespace engine
