#pragma once
// Advances every animator and skeletal animation once a frame, in frame phase 5 (after the
// navigation agents, before the tweens), on game time, in the order they awoke. Inactive or
// disabled ones do not advance; destroyed ones are dropped.
//
// Only the ones that play (between their OnEnable and OnDisable) are listed, so that the
// thousands of pooled copies waiting on inactive objects cost nothing per frame. Entries hold
// plain pointers, read once a frame each: a listed one that is freed takes itself out (Forget).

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
        };
        std::vector<Entry> entries;  // by order
        uint64_t nextOrder = 1;
        uint64_t insertions = 0;  // so that a walk notices entries added before its place
        bool stale = false;       // some entry stopped or was destroyed since the last sweep
        uint32_t eventsSeen = 0;  // AnimationClip::EventsAddedAnywhere when the quiet ones settled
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
    static void Settle(Players<Animator>::Entry& entry, Animator& animator);
    template <class T>
    static void StepAll(Players<T>& players, float deltaTime, const char* what);

    Players<Animator> animators_;
    Players<SkeletonAnimation> skeletons_;
};

}  // namespace engine
