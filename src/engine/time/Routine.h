#pragma once
// Resumable routines: C++20 coroutines run by the scheduler (Scheduler::StartRoutine).
//
//   engine::Routine FlyCoins(engine::Ref<engine::GameObject> page, int count) {
//       for (int i = 0; i < count; ++i) {
//           StartFlight(page, i);
//           co_await engine::WaitSeconds{0.05};
//       }
//   }
//   Scheduler::Get().StartRoutine(FlyCoins(page, 5), {.owner = page});
//
// A routine runs at once up to its first wait, and is resumed by the scheduler in the update
// phase of the frame in which its wait ends. Parameters are copied into the coroutine frame:
// pass values and Refs, never references or a capturing lambda. The frame is destroyed when
// the routine ends, is stopped (its Subscription disposed) or its owner is destroyed.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

namespace detail {
// What the scheduler does for a started routine when it waits.
class RoutineHost {
  public:
    virtual void WakeAfterSeconds(double seconds, bool realTime) = 0;
    virtual void WakeAfterFrames(int64_t frames) = 0;
    virtual void WakeWhen(std::function<bool()> predicate) = 0;

  protected:
    ~RoutineHost() = default;
};
}  // namespace detail

class Routine {
  public:
    struct promise_type {
        detail::RoutineHost* host = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Started by the scheduler; the scheduler destroys the frame once it is done.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Gives the frame to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset();
    Handle handle_;
};

// Waits `seconds` of game time (scaled; no progress while the time scale is 0). Zero or less
// waits one frame.
struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real time (runs on while the game is paused).
struct WaitRealSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits `frames` frames; zero or less does not wait.
struct WaitFrames {
    int64_t frames = 1;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits one frame.
struct NextFrame : WaitFrames {
    NextFrame() : WaitFrames{1} {}
};

// Goes on at once when the predicate holds, else in the first later frame in which it holds
// (tested once per frame).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
