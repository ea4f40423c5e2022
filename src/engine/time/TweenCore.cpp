/*
 * Moves a tween through its delay and its loops. Advance uses up the delay and passes what remains
 * of the frame to Goto, which starts the tween on first use, splits the overall position into a
 * loop number and a time inside that loop, and has Render show it. Restart and Complete go through
 * Goto as well. OnStart, OnUpdate and OnComplete may end the tween themselves, so its state is
 * read again after each.
 */
#include "engine/time/TweenCore.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Engine.h"

namespace engine {

const EnumTable<LoopType>& EnumNames(LoopType) {
    static const EnumTable<LoopType> table("LoopType", {
                                                           {LoopType::Restart, "Restart"},
                                                           {LoopType::Yoyo, "Yoyo"},
                                                           {LoopType::Incremental, "Incremental"},
                                                       });
    return table;
}

namespace detail {

double TweenCore::FullDuration() const {
    if (Infinite()) return std::numeric_limits<double>::infinity();
    return duration * LoopCount();
}

void TweenCore::Call(const Callback& callback, const char* what) {
    if (callback) Engine::Current().Guard(what, callback);
}

TweenCore::Bound TweenCore::Bind(Ref<Object> object) {
    Object* p = object.Get();
    // A game object or its transform goes exactly with its life; another component may go alone.
    // (What ObjectLife::Of tells, with a cast fewer: most targets are transforms.)
    if (const auto* go = dynamic_cast<const GameObject*>(p)) return Bound{object, ObjectLife(go), true};
    if (const auto* c = dynamic_cast<const Component*>(p))
        return Bound{object, ObjectLife(c->attached() ? &c->gameObject() : nullptr),
                     dynamic_cast<const Transform*>(c) != nullptr};
    // Null lands here too, since both casts of a null pointer give null.
    return Bound{object, {}, false};
}

void TweenCore::SetTarget(Ref<Object> object) {
    target = object;
    target_ = Bind(object);
}

void TweenCore::SetLink(Ref<Object> object) {
    link = object;
    link_ = Bind(object);
}

void TweenCore::Advance(float dt) {
    if (killed_ || !playing_ || complete_ || !CheckAlive()) return;
    if (delayElapsed_ < delay) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) return;
        dt = delayElapsed_ - delay;  // the rest of the frame goes to the tween
    }
    Goto(position_ + dt, true);
    // An OnComplete that restarts the tween has cleared complete_ by now, which spares it from the
    // automatic kill.
    if (complete_ && autoKill && !killed_) Kill(false);
}

void TweenCore::Goto(double position, bool callbacks) {
    if (!started_) {
        // Set before Startup and OnStart, so that a Restart called from OnStart does not start the
        // tween a second time.
        started_ = true;
        Startup();
        if (callbacks) Call(onStart, "tween OnStart");
        if (!CheckAlive()) return;
    }
    position = std::max(0.0, position);
    // A duration of 0 is always at its end, which keeps it away from the division below. With a
    // duration of 2 and 3 loops, position 5 is loop 2 at 1 s, and position 6 stays in loop 2 at 2
    // s instead of opening a loop 3.
    const bool atEnd = !Infinite() && position >= FullDuration();
    int64_t loop;
    double local;
    if (atEnd) {
        position = FullDuration();
        loop = LoopCount() - 1;
        local = duration;
    } else {
        loop = static_cast<int64_t>(position / duration);
        local = position - static_cast<double>(loop) * duration;
    }
    position_ = position;
    Render(loop, local, callbacks);
    // Stored only after Render, which can still read the previous loop and time from these fields.
    loop_ = loop;
    local_ = local;
    if (!CheckAlive()) return;
    if (callbacks && onUpdate) {
        Call(onUpdate, "tween OnUpdate");
        if (!CheckAlive()) return;
    }
    const bool wasComplete = complete_;
    // Written before OnComplete runs, so a restart from that callback is not overwritten.
    complete_ = atEnd;
    if (atEnd && !wasComplete && callbacks) Call(onComplete, "tween OnComplete");
}

void TweenCore::Restart() {
    if (killed_ || !CheckAlive()) return;
    // Shows the start values again without callbacks. A tween that has not started is left alone,
    // so it still reads its start values after the delay.
    if (started_) Goto(0, false);
    position_ = 0;
    delayElapsed_ = 0;
    complete_ = false;
    playing_ = true;
}

void TweenCore::Complete() {
    if (killed_ || complete_ || Infinite() || !CheckAlive()) return;
    delayElapsed_ = delay;
    Goto(FullDuration(), true);
    if (complete_ && autoKill && !killed_) Kill(false);
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete) {
        Complete();
        // Complete() may have killed it already through autoKill; going on would run OnKill twice.
        // Endless loops ignore Complete() and are killed where they stand.
        if (killed_) return;
    }
    killed_ = true;
    ++departures_;
    playing_ = false;
    OnKilled();
    Call(onKill, "tween OnKill");
}

void TweenCore::Drop() {
    if (killed_) return;
    killed_ = true;
    ++departures_;
    playing_ = false;
    OnKilled();
}

void TweenCore::ReleaseCallbacks() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

void PropertyTween::Render(int64_t loop, double local, bool) {
    float t = duration > 0 ? static_cast<float>(local / duration) : 1.0f;
    // A yoyo of 2 loops ends in loop 1 with t = 1 - 1 = 0, back at the start value.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Set(t, loopType == LoopType::Incremental ? loop : 0);
}

}  // namespace detail
}  // namespace engine
