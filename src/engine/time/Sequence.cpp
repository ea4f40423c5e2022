/*
 * Plays tweens and callbacks along one shared timeline. The Sequence methods forward to a
 * SequenceCore, which stores items with absolute start and end times and stretches its duration to
 * cover them. Items can be added only until the sequence starts; Startup then sorts them by start.
 * Render turns a move from the last position into one Pass per loop touched, and Pass hands the
 * items to Forward or Backward, which position the nested tweens through Goto.
 */
#include "engine/time/Sequence.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/time/SequenceCore.h"

namespace engine {

namespace detail {

bool SequenceCore::CanAdd(const TweenCore* tween) {
    if (started()) {
        log::Warning("a sequence cannot change once it has started");
        return false;
    }
    if (!tween || tween == this || tween->nested() || tween->started() || tween->killed()) {
        log::Warning("only a new tween that is in no sequence can be added to a sequence");
        return false;
    }
    return true;
}

// The delay is folded into the start and then zeroed, so it lives in one place. Added at 3 with a
// delay of 0.5 and a length of 2, a tween spans 3.5 to 5.5, while lastInsert_ stays 3: a joined
// tween counts its own delay from there.
void SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween) {
    if (!CanAdd(tween.get())) return;
    tween->SetNested();
    tween->autoKill = false;
    if (tween->loops < 0) tween->loops = 1;
    lastInsert_ = time;
    const double start = time + tween->delay;
    tween->delay = 0;
    const double end = start + tween->FullDuration();
    items_.push_back(Item{tween, nullptr, start, end});
    duration = std::max(duration, end);
}

void SequenceCore::InsertCallback(double time, Callback callback) {
    if (started()) {
        log::Warning("a sequence cannot change once it has started");
        return;
    }
    items_.push_back(Item{nullptr, std::move(callback), time, time});
    duration = std::max(duration, time);
}

void SequenceCore::AppendInterval(double seconds) {
    if (!started()) duration += std::max(0.0, seconds);
}

// Shifts lastInsert_ along with the items, so a later Join still lines up with the same tween.
void SequenceCore::PrependInterval(double seconds) {
    if (started() || seconds <= 0) return;
    for (Item& item : items_) {
        item.start += seconds;
        item.end += seconds;
    }
    lastInsert_ += seconds;
    duration += seconds;
}

void SequenceCore::Startup() {
    // Earlier first; what starts together keeps the order it was added in.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::Render(int64_t loop, double local, bool callbacks) {
    if (!callbacks && loop == 0 && local == 0) {
        Rewind();  // restarted, or rewound by the sequence it sits in
        return;
    }
    if (loop < loop_) {
        Rewind();
        Pass(loop, 0, local, callbacks);
        return;
    }
    if (loop == loop_) {
        Pass(loop, local_, local, callbacks);
        return;
    }
    // Finishes the old loop, runs those between in full, then enters the new one. With duration 2,
    // going from loop 0 at 1.5 to loop 2 at 0.5 passes 1.5 to 2, 0 to 2 and 0 to 0.5. Yoyo needs
    // no rewind, as each loop begins where the previous one ended.
    Pass(loop_, local_, duration, callbacks);
    for (int64_t l = loop_ + 1; l <= loop && !killed(); ++l) {
        if (loopType != LoopType::Yoyo) Rewind();
        Pass(l, 0, l == loop ? local : duration, callbacks);
    }
}

// Goes from last to first, so that where several tweens set the same value, the earliest has the
// final word.
void SequenceCore::Rewind() {
    fresh_ = true;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->started() && it->tween->CheckAlive()) it->tween->Goto(0, false);
}

void SequenceCore::Pass(int64_t loop, double from, double to, bool callbacks) {
    // Odd yoyo loops are mirrored: with duration 4, local 1 to 3 becomes 3 down to 1.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const double a = backwards ? duration - from : from;
    const double b = backwards ? duration - to : to;
    // What sits exactly at the start of a fresh run is reached too.
    const bool includeStart = fresh_;
    fresh_ = false;
    if (b >= a) {
        // Tested before each item, since a callback may kill the sequence midway.
        for (size_t i = 0; i < items_.size() && !killed(); ++i)
            Forward(items_[i], a, b, includeStart, callbacks);
    } else {
        for (size_t i = items_.size(); i-- > 0 && !killed();)
            Backward(items_[i], a, b, callbacks);
    }
}

void SequenceCore::Forward(const Item& item, double a, double b, bool includeStart, bool callbacks) {
    if (item.start > b) return;
    if (!item.tween) {
        if (callbacks && (item.start > a || (includeStart && item.start == a)))
            Call(item.callback, "sequence callback");
        return;
    }
    // A tween that ended exactly at a got its final position in the previous pass. One overshot in
    // this pass is still visited, and the clamp puts it at its end.
    const bool passed = item.end < a || (item.end == a && !includeStart);
    if (passed || !item.tween->CheckAlive()) return;
    item.tween->Goto(std::clamp(b - item.start, 0.0, item.end - item.start), callbacks);
}

void SequenceCore::Backward(const Item& item, double a, double b, bool callbacks) {
    // Takes in b but not a, so a callback at the turning point, already run on the way forward,
    // does not run again.
    if (item.start >= a || item.end < b) return;
    if (!item.tween) {
        if (callbacks) Call(item.callback, "sequence callback");
        return;
    }
    if (!item.tween->CheckAlive()) return;
    item.tween->Goto(std::clamp(b - item.start, 0.0, item.end - item.start), callbacks);
}

void SequenceCore::OnKilled() {
    for (Item& item : items_)
        if (item.tween) item.tween->Drop();
}

void SequenceCore::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    for (Item& item : items_) {
        item.callback = nullptr;
        if (item.tween) item.tween->ReleaseCallbacks();
    }
}

}  // namespace detail

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

namespace {
detail::SequenceCore* CoreOf(const std::shared_ptr<detail::TweenCore>& core) {
    // The cast is unchecked and relies on the constructor accepting only a SequenceCore. A null
    // core stays null, which turns the calls below into no-ops.
    return static_cast<detail::SequenceCore*>(core.get());
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = CoreOf(core_)) s->Insert(s->duration, tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = CoreOf(core_)) s->Insert(s->lastInsert(), tween.core());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto* s = CoreOf(core_)) s->Insert(std::max(0.0f, time), tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = CoreOf(core_)) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = CoreOf(core_)) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = CoreOf(core_)) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (auto* s = CoreOf(core_)) s->InsertCallback(std::max(0.0f, time), std::move(callback));
    return *this;
}

}  // namespace engine
