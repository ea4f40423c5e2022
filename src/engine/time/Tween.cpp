/*
 * Passes each handle call on to the shared TweenCore; on an empty handle the calls do nothing.
 * Settings go into the core and take effect when it next reads them. Calls that would time or move
 * a tween on its own go through Controllable(), which turns away tweens owned by a sequence, while
 * ease, callbacks, target and link stay open to those.
 */
#include "engine/time/Tween.h"

#include "engine/base/Log.h"

namespace engine {

// A killed tween still passes here, so Restart, Complete and Kill in the core check for that
// themselves.
bool Tween::Controllable() const {
    if (!core_) return false;
    if (core_->nested()) {
        log::Warning("a tween inside a sequence is controlled through its sequence");
        return false;
    }
    return true;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A sequence has placed its tweens already.
    if (Controllable() && !core_->started()) core_->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    if (Controllable()) {
        core_->loops = loops;
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
    if (core_) core_->SetTarget(target);
    return *this;
}

Tween& Tween::SetLink(Ref<Object> link) {
    if (core_) core_->SetLink(link);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (Controllable()) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (Controllable()) core_->Pause();
}

void Tween::Play() {
    if (Controllable()) core_->Play();
}

void Tween::Restart() {
    if (Controllable()) core_->Restart();
}

void Tween::Kill(bool complete) {
    if (Controllable()) core_->Kill(complete);
}

void Tween::Complete() {
    if (Controllable()) core_->Complete();
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->FullDuration() : core_->duration);
}

// With loops of 1 s, 2.5 s of play gives 2.5 with loops and 0.5 without. The time inside a loop
// counts up in backward yoyo loops too.
float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->Position() : core_->LoopPosition());
}

}  // namespace engine
