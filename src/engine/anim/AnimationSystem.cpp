#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Time.h"

namespace engine {

template <class T>
void AnimationSystem::Register(Players<T>& players, T& item) {
    if (item.order_ != 0) return;
    item.order_ = players.nextOrder++;
    if (item.playing_) Insert(players, item);
}

template <class T>
void AnimationSystem::Insert(Players<T>& players, T& item) {
    // One stopped and played again before a sweep still has its entry.
    if (item.order_ == 0 || item.listed_) return;
    auto& entries = players.entries;
    const auto at = std::upper_bound(entries.begin(), entries.end(), item.order_,
                                     [](uint64_t order, const auto& e) { return order < e.order; });
    entries.insert(at, typename Players<T>::Entry{item.order_, Ref<T>(item)});
    item.listed_ = true;
    ++players.insertions;
}

template <class T>
void AnimationSystem::Sweep(Players<T>& players) {
    std::erase_if(players.entries, [](const auto& e) {
        T* item = e.item.Get();
        if (item && item->playing_) return false;
        if (item) item->listed_ = false;
        return true;
    });
    players.stale = false;
}

template <class T>
void AnimationSystem::StepAll(Players<T>& players, float deltaTime, const char* what) {
    // Stopped ones leave between steps only, so that a walk's places never shift back.
    if (players.stale) Sweep(players);
    Engine& engine = Engine::Current();
    auto& entries = players.entries;
    // One that awakes while stepping waits for the next frame. One played while stepping (by an
    // event) is stepped in this frame when it comes later in the order, as a walk over every
    // registered one would step it; one stopped is skipped.
    const uint64_t limit = players.nextOrder;
    const auto place = [&](uint64_t order) {
        const auto at = std::lower_bound(entries.begin(), entries.end(), order,
                                         [](const auto& e, uint64_t o) { return e.order < o; });
        return static_cast<size_t>(at - entries.begin());
    };
    size_t end = entries.size();  // every entry is older than `limit` here
    uint64_t insertions = players.insertions;
    for (size_t i = 0; i < end; ++i) {
        T* item = entries[i].item.Get();
        if (!item) {
            players.stale = true;
            continue;
        }
        if (!item->playing_) continue;
        const uint64_t order = entries[i].order;
        engine.Guard(what, [&] { item->Step(deltaTime); });
        if (players.insertions != insertions) {
            // Entries went in, maybe before this one's place: find it again (none leaves during a
            // walk), and the end of the ones older than the walk.
            insertions = players.insertions;
            i = place(order);
            end = place(limit);
        }
    }
}

void AnimationSystem::Add(Animator& animator) {
    Register(animators_, animator);
}

void AnimationSystem::Add(SkeletonAnimation& skeleton) {
    Register(skeletons_, skeleton);
}

void AnimationSystem::Play(Animator& animator) {
    Insert(animators_, animator);
}

void AnimationSystem::Stop(Animator& animator) {
    if (animator.listed_) animators_.stale = true;
}

void AnimationSystem::Play(SkeletonAnimation& skeleton) {
    Insert(skeletons_, skeleton);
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
