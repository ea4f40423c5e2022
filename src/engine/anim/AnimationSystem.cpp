#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {
// Steps worked out ahead at most, for a lazy animator whose clip has no event near.
constexpr uint64_t kLazySteps = 256;

// The first entry of an order-sorted list whose order is not below `order`.
template <class Entries>
auto FirstAtOrAfter(Entries& entries, uint64_t order) {
    return std::lower_bound(entries.begin(), entries.end(), order,
                            [](const auto& e, uint64_t o) { return e.order < o; });
}
}  // namespace

template <class T>
void AnimationSystem::Register(Players<T>& players, T& item) {
    if (item.order_ != 0) return;
    item.order_ = players.nextOrder++;
    item.system_ = this;
    if (item.playing_) Insert(players, item);
}

template <class T>
void AnimationSystem::Insert(Players<T>& players, T& item) {
    // One stopped and played again before a sweep still has its entry.
    if (item.order_ == 0 || item.listed_) return;
    auto& entries = players.entries;
    const auto at = std::upper_bound(entries.begin(), entries.end(), item.order_,
                                     [](uint64_t order, const auto& e) { return order < e.order; });
    players.wakes.insert(players.wakes.begin() + (at - entries.begin()), 0);
    entries.insert(at, typename Players<T>::Entry{item.order_, &item});
    item.listed_ = true;
    ++players.insertions;
}

template <class T>
void AnimationSystem::Sweep(Players<T>& players) {
    auto& entries = players.entries;
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        T* item = entries[i].item;
        if (!item || !item->playing_) {
            if (item) item->listed_ = false;
            continue;
        }
        if (kept != i) {
            entries[kept] = entries[i];
            players.wakes[kept] = players.wakes[i];
        }
        ++kept;
    }
    entries.resize(kept);
    players.wakes.resize(kept);
    players.stale = false;
}

template <class T>
void AnimationSystem::StepAll(Players<T>& players, float deltaTime, const char* what) {
    // Stopped ones leave between steps only, so that a walk's places never shift back.
    if (players.stale) Sweep(players);
    constexpr bool kAnimators = std::is_same_v<T, Animator>;
    if constexpr (kAnimators) {
        // An event added to any clip may come before what a quiet one foresaw; a frame of another
        // length adds another amount than a lazy one summed ahead.
        const uint32_t events = AnimationClip::EventsAddedAnywhere();
        const bool eventsAdded = players.eventsSeen != events;
        const bool newLength = deltaTime != players.lastDt;
        if (eventsAdded || newLength) {
            players.eventsSeen = events;
            for (auto& e : players.entries) {
                if (e.lazy) Unlazy(players, e);
                if (eventsAdded) e.quiet = nullptr;
            }
        }
        players.steadyDt = !newLength;
        players.lastDt = deltaTime;
    }
    const uint64_t step = ++players.steps;
    players.walking = true;
    Engine& engine = Engine::Current();
    auto& entries = players.entries;
    // One that awakes while stepping waits for the next frame. One played while stepping (by an
    // event) is stepped in this frame when it comes later in the order, as a walk over every
    // registered one would step it; one stopped is skipped.
    const uint64_t limit = players.nextOrder;
    const auto place = [&](uint64_t order) {
        return static_cast<size_t>(FirstAtOrAfter(entries, order) - entries.begin());
    };
    size_t end = entries.size();  // every entry is older than `limit` here
    uint64_t insertions = players.insertions;
    // Most animators play at one speed: its advance is worked out once.
    float lastSpeed = 1;
    double lastAdvance = std::max(0.0, static_cast<double>(deltaTime) * lastSpeed);
    for (size_t i = 0; i < end; ++i) {
        if constexpr (kAnimators) {
            // Most are lazy and wait for a later step: passed over in one sweep.
            const uint64_t* at = players.wakes.data() + i;
            const uint64_t* const stop = players.wakes.data() + end;
            while (at != stop && *at > step)
                ++at;
            i = static_cast<size_t>(at - players.wakes.data());
            if (i == end) break;
            if (entries[i].lazy) {
                auto& e = entries[i];
                auto& play = *static_cast<Animator::LayerPlay*>(e.quiet);
                play.time = e.before;
                if (!e.reaches) {
                    Lazify(players, e, step, e.before);
                    continue;
                }
                e.lazy = false;
                players.wakes[i] = 0;
                e.quiet = nullptr;
                e.item->lazy_ = false;
            } else if (entries[i].quiet) {
                // Animator::Step's arithmetic on its one layer, short of the next event; one that
                // reaches it takes Animator::Step.
                auto& play = *static_cast<Animator::LayerPlay*>(entries[i].quiet);
                if (entries[i].speed != lastSpeed) {
                    lastSpeed = entries[i].speed;
                    lastAdvance = std::max(0.0, static_cast<double>(deltaTime) * lastSpeed);
                }
                const double to = play.time + lastAdvance * play.rate;
                if (to < play.nextEvent) {
                    play.time = to;
                    if (players.steadyDt) {
                        entries[i].inc = lastAdvance * play.rate;
                        Lazify(players, entries[i], step, to);
                        entries[i].item->lazy_ = true;
                    }
                    continue;
                }
                entries[i].quiet = nullptr;
            }
        }
        T* item = entries[i].item;
        if (!item) {
            players.stale = true;
            continue;
        }
        if (!item->playing_) continue;
        const uint64_t order = entries[i].order;
        players.walkOrder = order;
        engine.Guard(what, [&] { item->Step(deltaTime); });
        if (players.insertions != insertions) {
            // Entries went in, maybe before this one's place: find it again (none leaves during a
            // walk), and the end of the ones older than the walk.
            insertions = players.insertions;
            i = place(order);
            end = place(limit);
        } else if constexpr (kAnimators) {
            if (Animator* still = entries[i].item) Settle(players, entries[i], *still, deltaTime);
        }
    }
    players.walking = false;
}

void AnimationSystem::Settle(Players<Animator>& players, Players<Animator>::Entry& entry, Animator& animator,
                             float deltaTime) {
    // Only one whose next step would be a quiet one of its single layer, as Animator::Step tells.
    if (!animator.playing_ || animator.layers_.size() != 1 ||
        animator.matchedVersion_ != animator.parameterVersion_ ||
        animator.eventsSeen_ != AnimationClip::EventsAddedAnywhere())
        return;
    entry.quiet = &animator.layers_[0];
    entry.speed = animator.speed_;
    if (!players.steadyDt) return;
    // What the quiet step adds, as it works it out.
    const double advance = std::max(0.0, static_cast<double>(deltaTime) * entry.speed);
    entry.inc = advance * animator.layers_[0].rate;
    Lazify(players, entry, players.steps, animator.layers_[0].time);
    animator.lazy_ = true;
}

void AnimationSystem::Lazify(Players<Animator>& players, Players<Animator>::Entry& entry, uint64_t since,
                             double time) {
    const auto& play = *static_cast<const Animator::LayerPlay*>(entry.quiet);
    entry.lazy = true;
    entry.since = since;
    entry.base = time;
    // The steps to come, each as the quiet step would add it, up to the one that reaches the event.
    // Those well short of it (by an estimate, checked after) are added without a test each.
    const double inc = entry.inc;
    const double next = play.nextEvent;
    uint64_t k = 1;
    double t = time;
    if (inc > 0 && next > time) {
        const double room = (next - time) / inc - 2;
        const uint64_t sure = room <= 0                                 ? 0
                              : room >= static_cast<double>(kLazySteps) ? kLazySteps
                                                                        : static_cast<uint64_t>(room);
        for (uint64_t n = 0; n < sure; ++n)
            t += inc;
        // The sum only grows: below the event after the last of them, below it after each.
        if (t < next) {
            k = sure + 1;
        } else {
            t = time;
        }
    }
    for (; k <= kLazySteps; ++k) {
        const double to = t + inc;
        if (!(to < next)) {
            WakeOf(players, entry) = since + k;
            entry.before = t;
            entry.reaches = true;
            return;
        }
        t = to;
    }
    WakeOf(players, entry) = since + kLazySteps;
    entry.before = t;
    entry.reaches = false;
}

double AnimationSystem::LazyTime(const Players<Animator>& players, const Players<Animator>::Entry& entry) {
    // The steps it has taken: in a walk, one after the animator stepping now has not taken this one.
    const uint64_t done =
        players.walking && entry.order > players.walkOrder ? players.steps - 1 : players.steps;
    double t = entry.base;
    for (uint64_t n = entry.since; n < done; ++n)
        t += entry.inc;
    return t;
}

void AnimationSystem::Unlazy(Players<Animator>& players, Players<Animator>::Entry& entry) {
    static_cast<Animator::LayerPlay*>(entry.quiet)->time = LazyTime(players, entry);
    entry.lazy = false;
    WakeOf(players, entry) = 0;
    if (entry.item) entry.item->lazy_ = false;
}

void AnimationSystem::CatchUp(const Animator& animator) {
    if (auto* entry = EntryOf(animators_, animator); entry && entry->lazy)
        static_cast<Animator::LayerPlay*>(entry->quiet)->time = LazyTime(animators_, *entry);
}

template <class T>
typename AnimationSystem::Players<T>::Entry* AnimationSystem::EntryOf(Players<T>& players, const T& item) {
    auto& entries = players.entries;
    const auto at = FirstAtOrAfter(entries, item.order_);
    return at != entries.end() && at->item == &item ? &*at : nullptr;
}

void AnimationSystem::Unsettle(Animator& animator) {
    if (auto* entry = EntryOf(animators_, animator)) {
        if (entry->lazy) Unlazy(animators_, *entry);
        entry->quiet = nullptr;
    }
    animator.lazy_ = false;
}

template <class T>
void AnimationSystem::Forget(Players<T>& players, T& item) {
    // Cleared, not erased: a walk may be going over the entries.
    if (auto* entry = EntryOf(players, item)) {
        entry->item = nullptr;
        entry->quiet = nullptr;
        entry->lazy = false;
        WakeOf(players, *entry) = 0;
    }
    item.listed_ = false;
    players.stale = true;
}

template <class T>
void AnimationSystem::Release(Players<T>& players) {
    for (const auto& e : players.entries)
        if (e.item) e.item->listed_ = false;
}

AnimationSystem::~AnimationSystem() {
    Release(animators_);
    Release(skeletons_);
}

void AnimationSystem::Forget(Animator& animator) {
    Forget(animators_, animator);
}

void AnimationSystem::Forget(SkeletonAnimation& skeleton) {
    Forget(skeletons_, skeleton);
}

void AnimationSystem::Add(Animator& animator) {
    Register(animators_, animator);
}

void AnimationSystem::Add(SkeletonAnimation& skeleton) {
    Register(skeletons_, skeleton);
}

void AnimationSystem::Play(Animator& animator) {
    Insert(animators_, animator);
    if (animator.listed_) animator.system_ = this;  // the one a freed animator tells
}

void AnimationSystem::Stop(Animator& animator) {
    if (!animator.listed_) return;
    animators_.stale = true;
    Unsettle(animator);
}

void AnimationSystem::Play(SkeletonAnimation& skeleton) {
    Insert(skeletons_, skeleton);
    if (skeleton.listed_) skeleton.system_ = this;
}

void AnimationSystem::Stop(SkeletonAnimation& skeleton) {
    if (skeleton.listed_) skeletons_.stale = true;
}

void AnimationSystem::OnStep() {
    const float dt = Time::DeltaTime();
    StepAll(animators_, dt, "animator");
    StepAll(skeletons_, dt, "skeleton animation");
}

}  // namespace engine
