#pragma once
// Advances every animator and skeletal animation once a frame, in frame phase 5 (after the
// navigation agents, before the tweens), on game time, in the order they awoke. Inactive or
// disabled ones do not advance; destroyed ones are dropped.
//
// Only the ones that play (between their OnEnable and OnDisable) are listed, so that the
// thousands of pooled copies waiting on inactive objects cost nothing per frame. Entries hold
// plain pointers, read once a frame each: a listed one that is freed takes itself out (Forget).
//
// A quiet animator (one layer, nothing changed since its last full step) only adds the same
// amount to its layer's time every frame until its clip's next event. While frames keep one
// length its entry is lazy: the sum is worked out ahead, step by step as the frames would add it,
// up to the step that reaches the event, and only that step visits the animator; its time is
// added up to the current step whenever someone reads it (CatchUp) or it changes (Unsettle).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Engine.h"

namespace engine {

class Animator;
class SkeletonAnimation;

class AnimationSystem final : public EngineService {
  public:
    static AnimationSystem& Get() { return Engine::Current().Service<AnimationSystem>(); }
    // The running engine's, if it has one (none once it is torn down).
    static AnimationSystem* Find() {
        return Engine::HasCurrent() ? Engine::Current().FindService<AnimationSystem>() : nullptr;
    }

    ServiceOrder Order() const override { return ServiceOrder::Animation; }
    void OnStep() override;

    // On Awake: its place in the stepping order.
    void Add(Animator& animator);
    void Add(SkeletonAnimation& skeleton);
    // From the enable hooks.
    void Play(Animator& animator);
    void Stop(Animator& animator);
    void Play(SkeletonAnimation& skeleton);
    void Stop(SkeletonAnimation& skeleton);
    // From the destructors of listed ones.
    void Forget(Animator& animator);
    // A listed animator's speed, parameters or layers changed: its next step is a full one.
    void Unsettle(Animator& animator);
    // A lazy animator's layer time, brought up to the last step it took.
    void CatchUp(const Animator& animator);
    void Forget(SkeletonAnimation& skeleton);

    AnimationSystem() = default;
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Entries the next step walks: the ones playing, and the ones stopped since the last step.
    size_t listedAnimators() const { return animators_.entries.size(); }
    size_t listedSkeletons() const { return skeletons_.entries.size(); }

  private:
    template <class T>
    struct Players {
        struct Entry {
            uint64_t order;
            T* item;  // none once freed
            // A quiet animator of one layer (see Settle): its layer and speed, so that a frame
            // that only moves its time reads the entry and the layer, not the animator.
            void* quiet = nullptr;
            float speed = 0;
            // Lazy (a quiet one while frames keep one length): its layer time is `base` after step
            // `since`, and grows by `inc` a step. Step `wakes[i]` is the first one it takes again:
            // from time `before`, the full step that reaches the event when `reaches`, else a
            // quiet one after which it is made lazy anew (so that a catch-up sum stays short).
            bool lazy = false;
            bool reaches = false;
            uint64_t since = 0;
            double base = 0;
            double inc = 0;
            double before = 0;
        };
        std::vector<Entry> entries;  // by order
        // By entry: the step a lazy one wakes at, 0 for the others (every walk looks at them).
        // Apart from the entries, so that the walk passing the lazy ones reads a few lines only.
        std::vector<uint64_t> wakes;
        uint64_t nextOrder = 1;
        uint64_t insertions = 0;  // so that a walk notices entries added before its place
        bool stale = false;       // some entry stopped or was destroyed since the last sweep
        uint32_t eventsSeen = 0;  // AnimationClip::EventsAddedAnywhere when the quiet ones settled
        uint64_t steps = 0;       // walks begun
        // During a walk, the order of the one stepping: those after it have not taken this step.
        bool walking = false;
        uint64_t walkOrder = 0;
        float lastDt = -1;      // the frame length of the last walk
        bool steadyDt = false;  // the last two walks had one frame length
    };

    template <class T>
    void Register(Players<T>& players, T& item);
    template <class T>
    static void Insert(Players<T>& players, T& item);
    template <class T>
    static void Sweep(Players<T>& players);
    template <class T>
    static void Forget(Players<T>& players, T& item);
    template <class T>
    static void Release(Players<T>& players);
    template <class T>
    static typename Players<T>::Entry* EntryOf(Players<T>& players, const T& item);
    static void Settle(Players<Animator>& players, Players<Animator>::Entry& entry, Animator& animator,
                       float deltaTime);
    // Makes a quiet entry lazy from step `since`, when its layer time is `time`.
    static void Lazify(Players<Animator>& players, Players<Animator>::Entry& entry, uint64_t since,
                       double time);
    template <class T>
    static uint64_t& WakeOf(Players<T>& players, const typename Players<T>::Entry& entry) {
        return players.wakes[static_cast<size_t>(&entry - players.entries.data())];
    }
    // Its layer time after the steps it has taken, and it is no longer lazy.
    static void Unlazy(Players<Animator>& players, Players<Animator>::Entry& entry);
    static double LazyTime(const Players<Animator>& players, const Players<Animator>::Entry& entry);
    template <class T>
    static void StepAll(Players<T>& players, float deltaTime, const char* what);

    Players<Animator> animators_;
    Players<SkeletonAnimation> skeletons_;
};

}  // namespace engine
