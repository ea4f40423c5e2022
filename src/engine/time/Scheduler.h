#pragma once
// Timers, frame calls, every-frame streams and routines, driven by the frame loop.
//
// When things run (phases as in engine/scene/Engine.h):
//   update (3)       after the components' Update: due timers in due-time order (ties in
//                    scheduling order), then due next-frame / n-frames-later calls and routine
//                    frame waits in scheduling order, then every-frame streams in subscription order
//   late update (4)  after the components' LateUpdate: late streams in subscription order
//   end of frame (7) after deferred destroys: end-of-frame calls
// Timers and frame calls never fire in the frame they were scheduled in: After(0) and NextFrame
// run in the next frame, a repeating timer fires at most once per frame (ticks missed by a long
// frame are skipped, so a real-time timer does not burst after the application was away), and
// an item scheduled during a pass waits for a later one. Streams run from the first pass of
// their kind that begins after they were subscribed, so a stream subscribed in a component's
// Update runs in that same frame.
//
// Lifetime: an item with an owner is dropped (its Subscription disposed, what it captured
// freed) once the owner is destroyed: when it next comes due, within 32 frames at the latest;
// never when the owner is merely deactivated. With onlyWhileActive it does not run while the
// owner is inactive in the hierarchy: repeating timers and streams skip what falls due
// meanwhile (the cadence goes on, and skipped ticks still count in the tick index), one-shot
// calls and routines wait until the owner is active again.
//
// Every callback runs under Engine::Guard: an exception is logged and reported, and the frame
// goes on with the next callback.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Engine.h"
#include "engine/time/Routine.h"
#include "engine/time/Subscription.h"

namespace engine {

// Game time is scaled by the time scale; unscaled time is not; real time also runs on while
// the application is away.
enum class TimeBase { Game, Unscaled, Real };
const EnumTable<TimeBase>& EnumNames(TimeBase);
// Seconds on the running engine's clock of that kind.
double ClockSeconds(TimeBase base);

struct TimerOptions {
    TimeBase base = TimeBase::Game;
    Ref<GameObject> owner = {};
    bool onlyWhileActive = false;
};

class Scheduler final : public EngineService {
  public:
    ServiceOrder Order() const override { return ServiceOrder::Scheduler; }
    static Scheduler& Get() { return Engine::Current().Service<Scheduler>(); }

    Scheduler() = default;
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Once, `seconds` after now.
    Subscription After(double seconds, std::function<void()> fn, TimerOptions options = {});
    // Ticks 0, 1, 2 ... every `period` seconds, the first one period after now.
    Subscription Every(double period, std::function<void(int64_t tick)> fn, TimerOptions options = {});
    // The first tick `dueTime` seconds after now, then every `period` seconds.
    Subscription Every(double dueTime, double period, std::function<void(int64_t tick)> fn,
                       TimerOptions options = {});
    Subscription NextFrame(std::function<void()> fn, TimerOptions options = {});
    // In the update phase `frames` frames from now (1 = the next frame; less counts as 1).
    Subscription FramesLater(int64_t frames, std::function<void()> fn, TimerOptions options = {});
    Subscription EveryFrame(std::function<void()> fn, TimerOptions options = {});
    Subscription EveryLateFrame(std::function<void()> fn, TimerOptions options = {});
    // At the end of this frame (of the next one when called from an end-of-frame call); a
    // NextFrame call that schedules it runs it at the end of the next frame.
    Subscription EndOfFrame(std::function<void()> fn, TimerOptions options = {});
    // Runs the routine at once up to its first wait. Disposing the handle stops it.
    Subscription StartRoutine(Routine routine, TimerOptions options = {});

    // Items scheduled and not yet completed, disposed or dropped.
    size_t PendingCount() const;

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnEndOfFrame() override;

  private:
    enum class Kind : uint8_t;
    struct Item;
    struct RoutineItem;
    struct TimeEntry {
        double due;
        uint64_t seq;
        int64_t armFrame;  // a time entry fires only in a later frame than this
        std::shared_ptr<Item> item;
    };
    struct FrameEntry {
        int64_t frame;
        uint64_t seq;
        std::shared_ptr<Item> item;
    };
    enum class Gate { Run, Wait, Drop };

    std::shared_ptr<Item> NewItem(Kind kind, const TimerOptions& options);
    Subscription Accept(const std::shared_ptr<Item>& item);
    void ArmTime(const std::shared_ptr<Item>& item, double due, uint64_t seq);
    void ArmFrame(const std::shared_ptr<Item>& item, int64_t frame, uint64_t seq);
    static Gate Check(Item& item);
    void FireTimer(const TimeEntry& entry);
    void FireFrame(const FrameEntry& entry);
    void Resume(RoutineItem& routine);
    void RunStreams(std::vector<std::shared_ptr<Item>>& list, const char* what);
    void Sweep();

    std::vector<TimeEntry> timeHeaps_[3];  // by TimeBase
    std::vector<FrameEntry> frameHeap_;
    std::vector<std::shared_ptr<Item>> streams_;
    std::vector<std::shared_ptr<Item>> lateStreams_;
    std::vector<std::shared_ptr<Item>> endOfFrame_;
    std::vector<TimeEntry> dueTimers_;  // scratch of one pass
    std::vector<FrameEntry> dueFrames_;
    uint64_t nextSeq_ = 1;
    int64_t framesSinceSweep_ = 0;
};

}  // namespace engine
