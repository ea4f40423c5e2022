/*
 * Frees and hands over coroutine frames, and turns each wait into a wake request to the host that
 * the routine's promise points to.
 */
#include "engine/time/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Destroys the frame held so far, which would leak once the handle is overwritten; on a
        // self-move it would destroy the one to keep.
        Reset();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

void Routine::Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
}

// Only the scheduler resumes routines, and it sets the host before it does.
void WaitSeconds::await_suspend(Routine::Handle routine) const {
    if (auto* host = routine.promise().host) host->WakeAfterSeconds(seconds, false);
}

void WaitRealSeconds::await_suspend(Routine::Handle routine) const {
    if (auto* host = routine.promise().host) host->WakeAfterSeconds(seconds, true);
}

void WaitFrames::await_suspend(Routine::Handle routine) const {
    if (auto* host = routine.promise().host) host->WakeAfterFrames(frames);
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
    if (auto* host = routine.promise().host) host->WakeWhen(predicate);
}

}  // namespace engine
