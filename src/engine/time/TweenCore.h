#pragma once
// The shared state behind a tween handle: timing (delay, duration, loops), play state, target and
// callbacks. Plain tweens and sequences derive from it; the tween service steps those at the root,
// a sequence steps the tweens it owns.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every second loop plays backwards
    Incremental,  // every loop goes on from where the last one ended
};
const EnumTable<LoopType>& EnumNames(LoopType);

namespace detail {

class TweenCore {
  public:
    using Callback = std::function<void()>;

    virtual ~TweenCore() = default;

    // Settings (handles write them).
    Ease ease = Ease::OutQuad;
    float delay = 0;
    double duration = 0;  // one loop
    int32_t loops = 1;    // -1: without end
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    // Read them here; set them with SetTarget / SetLink, which also take the life they belong to.
    Ref<Object> target;
    Ref<Object> link;
    Callback onStart, onUpdate, onComplete, onKill;

    // The tween belongs to the life its target's (or linked) object has now: it is dropped once
    // that object is destroyed or goes back to its pool.
    void SetTarget(Ref<Object> object);
    void SetLink(Ref<Object> object);

    bool started() const { return started_; }
    bool killed() const { return killed_; }
    bool complete() const { return complete_; }
    bool playing() const { return playing_; }
    // Owned by a sequence: stepped by it, not by the service, and not controlled on its own.
    bool nested() const { return nested_; }
    void SetNested() {
        nested_ = true;
        ++departures_;
    }
    // Counts the tweens killed or nested anywhere: the service compacts its list only after one.
    static uint64_t Departures() { return departures_; }

    bool Infinite() const { return loops < 0 && duration > 0; }
    int32_t LoopCount() const { return loops < 1 ? 1 : loops; }
    // All loops (infinite for endless loops); the delay is not included.
    double FullDuration() const;
    double Position() const { return position_; }
    double LoopPosition() const { return local_; }

    // One frame of a root tween: the delay first, then the timeline.
    void Advance(float dt);
    // Moves the timeline to `position` (all loops, delay excluded), starting the tween when needed.
    void Goto(double position, bool callbacks);
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Back to the start (values and delay) and playing.
    void Restart();
    // To the end, with OnComplete; nothing for endless loops.
    void Complete();
    void Kill(bool complete);
    // Killed without any callback: its target or linked object is gone.
    void Drop();
    // False (and dropped) when killed or when its target or linked object has been destroyed.
    // Inline: a step asks after the tween's own work and after each of its callbacks.
    bool CheckAlive() {
        if (killed_) return false;
        if (!target_.Gone() && !link_.Gone()) return true;
        Drop();
        return false;
    }
    // Frees the closures once the tween is gone (never while one of them runs).
    virtual void ReleaseCallbacks();

  protected:
    // Captures the start values (once, when the tween first starts).
    virtual void Startup() {}
    // Shows the state at `local` seconds into loop `loop`.
    virtual void Render(int64_t loop, double local, bool callbacks) = 0;
    virtual void OnKilled() {}
    static void Call(const Callback& callback, const char* what);

    int64_t loop_ = 0;  // last rendered loop and position in it
    double local_ = 0;

  private:
    struct Bound {
        Ref<Object> ref;
        ObjectLife life;
        bool byLife = false;  // the life alone tells
        // Destroyed, or (for an object of the scene) in another life than the tween's.
        bool Gone() const {
            if (ref.Id().slot == 0) return false;
            if (byLife) return !life.Alive();
            return !ref.Get() || (life.bound() && !life.Alive());
        }
    };
    static Bound Bind(Ref<Object> object);

    Bound target_;
    Bound link_;
    bool started_ = false;
    bool complete_ = false;
    bool playing_ = true;
    bool killed_ = false;
    bool nested_ = false;
    float delayElapsed_ = 0;
    static inline uint64_t departures_ = 0;
    double position_ = 0;
};

// A tween of one property: maps the loop position to progress t in [0, 1] (backwards in the odd
// loops of a yoyo) and hands it to Set with the number of loops to add (incremental loops).
class PropertyTween : public TweenCore {
  protected:
    void Render(int64_t loop, double local, bool callbacks) final;
    virtual void Set(float t, int64_t increments) = 0;
};

}  // namespace detail
}  // namespace engine
