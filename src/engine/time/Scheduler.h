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
// Lifetime: an item with an owner belongs to the owner's life at scheduling (ObjectLife). It is
// dropped (its Subscription disposed, what it captured freed) once the owner is destroyed or that
// life ends (a pooled object goes back to its pool): when it next comes due, within 32 frames at
// the latest; never when the owner is merely deactivated. With onlyWhileActive it does not run
// while the owner is inactive in the hierarchy: repeating timers and streams skip what falls due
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
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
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

    Scheduler();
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
    enum class Gate { Run, Wait, Drop };
    struct Slot;
    struct RoutineState;
    class Handles;
    // Queue entries name an item by slot and generation: a freed (and maybe reused) slot leaves
    // its entries behind, and they are skipped when they surface.
    struct TimeEntry {
        double due;
        uint64_t seq;
        uint32_t slot;
        uint32_t generation;
    };
    struct FrameEntry {
        int64_t frame;
        uint64_t seq;
        uint32_t slot;
        uint32_t generation;
    };
    // A stream names its slot directly as well: slots never move, and a stream pass reads every
    // entry every frame.
    struct Listed {
        Slot* at;
        uint32_t slot;
        uint32_t generation;
        ObjectLife owner;  // the slot's, which stays as it is for the item's whole life
    };
    // Entries of disposed items are removed in one batch, after a pass, once there are any.
    struct StreamList {
        std::vector<Listed> items;
        bool stale = false;
    };
    enum StreamKind : uint8_t { kNotListed, kUpdateStreams, kLateStreams, kEndOfFrameCalls };

    Slot& At(uint32_t index) const;
    bool Current(uint32_t index, uint32_t generation) const;
    uint32_t NewSlot(Kind kind, const TimerOptions& options);
    Subscription Accept(uint32_t index);
    void Dispose(uint32_t index);
    void Free(uint32_t index);
    bool EntryDisposed(uint64_t id) const;
    void DisposeEntry(uint64_t id);
    void ArmTime(uint32_t index, double due, uint64_t seq);
    void ArmFrame(uint32_t index, int64_t frame, uint64_t seq);
    void List(StreamKind list, uint32_t index);
    Gate Check(uint32_t index);
    template <class F>
    void Invoke(uint32_t index, const char* what, F&& f);
    void TakeDueTimers(int64_t frame);
    void FireTimer(const TimeEntry& entry);
    void FireFrame(const FrameEntry& entry);
    void Resume(uint32_t index);
    // `once`: end-of-frame calls, disposed after they run.
    template <bool once>
    void RunStreams(StreamList& list, const char* what);
    void Sweep();
    void DropStaleEntries();

    // Items live in slots of fixed chunks, so that a callback running from its slot stays put
    // while it schedules more; freed slots are reused first.
    std::vector<std::unique_ptr<Slot[]>> chunks_;
    uint32_t slotCount_ = 0;
    std::vector<uint32_t> free_;
    std::vector<ObjectLife> owners_;  // by slot, apart from the slots: the sweep reads only these
    size_t pending_ = 0;
    size_t stale_ = 0;  // queue entries whose item is gone
    std::shared_ptr<Handles> handles_;

    // The timers of one clock. Those due before `horizon` sit in buckets of 1/64 s by due time
    // (a ring wider than the horizon), so that arming one is a push and a pass looks only at the
    // buckets the clock passed; the few due ones are sorted. The others wait unsorted in `later`
    // until the clock comes near.
    struct TimeQueue {
        std::vector<std::vector<TimeEntry>> buckets;  // by bucket index modulo the ring's size
        int64_t cursor = 0;                           // no bucket before it holds an entry
        size_t nearCount = 0;                         // entries in the buckets
        std::vector<TimeEntry> later;
        double horizon = 0;
    };
    void Refill(TimeQueue& queue, double now);
    static void Place(TimeQueue& queue, const TimeEntry& entry);

    TimeQueue timeQueues_[3];  // by TimeBase
    std::vector<FrameEntry> frameHeap_;
    StreamList lists_[4];                // by StreamKind; kNotListed stays empty
    std::vector<TimeEntry> dueTimers_;   // scratch of one pass
    std::vector<TimeEntry> heldTimers_;  // scratch: bucket entries not taken by a pass
    std::vector<FrameEntry> dueFrames_;
    uint64_t nextSeq_ = 1;
    int64_t framesSinceSweep_ = 0;
};

}  // namespace engine
