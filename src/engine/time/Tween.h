#pragma once
// A handle to a running tween (or sequence). Copies share one tween; an empty or killed handle
// tests false. Setters return the handle so that they chain:
//   tweens::LocalMove(t, {0, 38, 0}, 0.5f).SetEase(Ease::InSine).SetLoops(-1, LoopType::Yoyo);
// Tweens start on their own at the next step of the tween service, after their delay; start
// values are read then. Kill and control a tween that sits in a sequence through its sequence.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenCore.h"

namespace engine {

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: -1 repeats without end; 0 and 1 play once.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    // True: steps on unscaled time, so it runs on while the game is paused by the time scale.
    Tween& SetUpdate(bool unscaled);
    // True: the end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Kill by target finds it; it is dropped (no callbacks) once the target is destroyed or its
    // object goes back to its pool.
    Tween& SetTarget(Ref<Object> target);
    // Dropped (no callbacks) once this object is destroyed or goes back to its pool.
    Tween& SetLink(Ref<Object> link);
    // False: kept (complete, not playing) after it ends, to be restarted or killed by hand.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    void Restart();
    // Stops it where it stands; with `complete` it first jumps to its end (OnComplete runs).
    void Kill(bool complete = false);
    void Complete();

    // False once killed, and at once when its target or linked object has been destroyed.
    bool IsActive() const { return core_ && core_->CheckAlive(); }
    bool IsPlaying() const { return IsActive() && core_->playing() && !core_->complete(); }
    bool IsComplete() const { return core_ && core_->complete(); }
    // Seconds, delay excluded; with loops, all of them (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

  protected:
    // Whether control calls may act on it; warns for a tween inside a sequence.
    bool Controllable() const;

    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
