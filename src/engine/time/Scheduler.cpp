#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

const EnumTable<TimeBase>& EnumNames(TimeBase) {
    using enum TimeBase;
    static const EnumTable<TimeBase> table{"TimeBase",
                                           {{Game, "Game"}, {Unscaled, "Unscaled"}, {Real, "Real"}}};
    return table;
}

namespace {

// Clocks are sums of frame steps and may land a hair below a due time that is an exact
// multiple of the step; that much early still counts as due.
constexpr double kDueEpsilon = 1e-6;
// Items whose owner was destroyed are dropped when they come due; every this many frames the
// queues are swept as well, so that long timers do not keep what they captured.
constexpr int64_t kSweepFrames = 32;
// Seconds ahead of its clock within which a timer waits in a bucket (see TimeQueue).
constexpr double kHorizon = 4.0;
// Buckets per second, and of the ring: twice the horizon, so that no two entries a bucket holds
// are a lap apart.
constexpr double kBucketsPerSecond = 64;
constexpr int64_t kRing = 512;
static_assert(kRing >= 2 * kHorizon * kBucketsPerSecond && (kRing & (kRing - 1)) == 0);

int64_t BucketOf(double due) {
    constexpr double kLast = 9.0e18;  // clocks never come near; a bound for the conversion
    const double at = std::floor(due * kBucketsPerSecond);
    return at < -kLast  ? static_cast<int64_t>(-kLast)
           : at > kLast ? static_cast<int64_t>(kLast)
                        : static_cast<int64_t>(at);
}

int64_t CurrentFrame() {
    return Engine::Current().time().frameCount;
}

// Negative and NaN delays count as none.
double Delay(double seconds) {
    return seconds > 0 ? seconds : 0;
}

constexpr uint32_t kChunk = 256;  // slots per chunk

template <class E>
auto Key(const E& e) {
    if constexpr (requires { e.due; })
        return std::pair(e.due, e.seq);
    else
        return std::pair(e.frame, e.seq);
}

// std heaps keep the largest first; ours keep the earliest first.
struct EarliestFirst {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        return Key(a) > Key(b);
    }
};
struct Earlier {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        return Key(a) < Key(b);
    }
};

uint64_t IdOf(uint32_t slot, uint32_t generation) {
    return (static_cast<uint64_t>(slot) << 32) | generation;
}

}  // namespace

enum class Scheduler::Kind : uint8_t { Once, Repeat, Frame, Stream, EndOfFrame, Routine };

struct Scheduler::Slot {
    std::function<void()> action;
    std::function<void(int64_t)> tick;
    std::unique_ptr<RoutineState> routine;
    uint64_t seq = 0;
    double period = 0;
    int64_t tickIndex = 0;
    int64_t armFrame = 0;  // a time entry fires only in a later frame than this
    uint32_t generation = 1;
    Kind kind = Kind::Once;
    uint8_t list = 0;  // the StreamKind it is listed in
    TimeBase base = TimeBase::Game;
    bool used = false;
    bool owned = false;
    bool onlyWhileActive = false;
    bool running = false;
    bool disposed = false;  // while it runs: freed once it returns
    bool queued = false;    // has an entry in a heap
};

struct Scheduler::RoutineState final : detail::RoutineHost {
    RoutineState(Scheduler& s, uint32_t i) : scheduler(s), index(i) {}
    ~RoutineState() {
        if (handle) handle.destroy();
    }

    // Called from inside the routine, which only the scheduler resumes.
    void WakeAfterSeconds(double seconds, bool realTime) override {
        Slot& slot = scheduler.At(index);
        if (slot.disposed) return;
        slot.base = realTime ? TimeBase::Real : TimeBase::Game;
        scheduler.ArmTime(index, ClockSeconds(slot.base) + Delay(seconds), scheduler.nextSeq_++);
    }
    void WakeAfterFrames(int64_t frames) override {
        if (scheduler.At(index).disposed) return;
        scheduler.ArmFrame(index, CurrentFrame() + std::max<int64_t>(1, frames), scheduler.nextSeq_++);
    }
    void WakeWhen(std::function<bool()> predicate) override {
        if (scheduler.At(index).disposed) return;
        until = std::move(predicate);
        scheduler.ArmFrame(index, CurrentFrame() + 1, scheduler.nextSeq_++);
    }

    Scheduler& scheduler;
    uint32_t index;
    Routine::Handle handle;
    std::function<bool()> until;
};

// The one state every handle of this scheduler shares; ids are slot and generation.
class Scheduler::Handles final : public detail::DisposeTarget {
  public:
    explicit Handles(Scheduler& s) : scheduler(&s) {}
    bool EntryDisposed(uint64_t id) const override { return !scheduler || scheduler->EntryDisposed(id); }
    void DisposeEntry(uint64_t id) override {
        if (scheduler) scheduler->DisposeEntry(id);
    }
    Scheduler* scheduler;  // none once the scheduler is gone
};

Scheduler::Scheduler() : handles_(std::make_shared<Handles>(*this)) {}

Scheduler::~Scheduler() {
    // Freeing captures may dispose (or even schedule) more; walk until nothing is left.
    for (bool again = true; again;) {
        again = false;
        for (uint32_t i = 0; i < slotCount_; ++i) {
            Slot& slot = At(i);
            if (!slot.used) continue;
            again = true;
            slot.disposed = true;
            slot.running = false;
            Free(i);
        }
    }
    handles_->scheduler = nullptr;
}

Scheduler::Slot& Scheduler::At(uint32_t index) const {
    return chunks_[index / kChunk][index % kChunk];
}

bool Scheduler::Current(uint32_t index, uint32_t generation) const {
    const Slot& slot = At(index);
    return slot.used && slot.generation == generation;
}

bool Scheduler::EntryDisposed(uint64_t id) const {
    const auto index = static_cast<uint32_t>(id >> 32);
    if (index >= slotCount_) return true;
    const Slot& slot = At(index);
    return !Current(index, static_cast<uint32_t>(id)) || slot.disposed;
}

void Scheduler::DisposeEntry(uint64_t id) {
    const auto index = static_cast<uint32_t>(id >> 32);
    if (index < slotCount_ && Current(index, static_cast<uint32_t>(id))) Dispose(index);
}

uint32_t Scheduler::NewSlot(Kind kind, const TimerOptions& options) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = slotCount_++;
        if (index % kChunk == 0) chunks_.push_back(std::make_unique<Slot[]>(kChunk));
        owners_.emplace_back();
    }
    Slot& slot = At(index);
    slot.used = true;
    slot.kind = kind;
    slot.list = kNotListed;
    slot.base = options.base;
    slot.owned = options.owner.Id().slot != 0;
    slot.onlyWhileActive = options.onlyWhileActive && slot.owned;
    slot.seq = nextSeq_++;
    slot.period = 0;
    slot.tickIndex = 0;
    owners_[index] = ObjectLife(options.owner.Get());
    ++pending_;
    return index;
}

// An item bound to an owner that is already gone is disposed at once.
Subscription Scheduler::Accept(uint32_t index) {
    const Slot& slot = At(index);
    Subscription handle(handles_, IdOf(index, slot.generation));
    if (slot.owned && !owners_[index].Alive()) Dispose(index);
    return handle;
}

void Scheduler::Dispose(uint32_t index) {
    Slot& slot = At(index);
    if (!slot.used || slot.disposed) return;
    slot.disposed = true;
    --pending_;
    lists_[slot.list].stale = true;
    if (!slot.running) Free(index);
}

void Scheduler::Free(uint32_t index) {
    Slot& slot = At(index);
    // Still marked disposed while its captures are freed: what that runs may dispose it again
    // (nothing happens) or schedule more (the slot is not reused yet).
    slot.action = nullptr;
    slot.tick = nullptr;
    slot.routine.reset();
    owners_[index] = {};
    if (slot.queued) ++stale_;
    slot.queued = false;
    slot.used = false;
    slot.disposed = false;
    ++slot.generation;
    free_.push_back(index);
}

void Scheduler::ArmTime(uint32_t index, double due, uint64_t seq) {
    Slot& slot = At(index);
    slot.armFrame = CurrentFrame();
    slot.queued = true;
    TimeQueue& queue = timeQueues_[static_cast<int>(slot.base)];
    const TimeEntry entry{due, seq, index, slot.generation};
    if (due >= queue.horizon) {
        queue.later.push_back(entry);
        return;
    }
    Place(queue, entry);
}

void Scheduler::Place(TimeQueue& queue, const TimeEntry& entry) {
    if (queue.buckets.empty()) queue.buckets.resize(kRing);
    const int64_t bucket = std::max(BucketOf(entry.due), queue.cursor);
    queue.buckets[static_cast<size_t>(bucket & (kRing - 1))].push_back(entry);
    ++queue.nearCount;
}

void Scheduler::ArmFrame(uint32_t index, int64_t frame, uint64_t seq) {
    Slot& slot = At(index);
    slot.queued = true;
    frameHeap_.push_back(FrameEntry{frame, seq, index, slot.generation});
    std::push_heap(frameHeap_.begin(), frameHeap_.end(), EarliestFirst{});
}

void Scheduler::List(StreamKind list, uint32_t index) {
    Slot& slot = At(index);
    slot.list = list;
    lists_[list].items.push_back(Listed{&slot, index, slot.generation, owners_[index]});
}

Subscription Scheduler::After(double seconds, std::function<void()> fn, TimerOptions options) {
    const uint32_t index = NewSlot(Kind::Once, options);
    Slot& slot = At(index);
    slot.action = std::move(fn);
    Subscription handle = Accept(index);
    if (slot.used) ArmTime(index, ClockSeconds(slot.base) + Delay(seconds), slot.seq);
    return handle;
}

Subscription Scheduler::Every(double period, std::function<void(int64_t)> fn, TimerOptions options) {
    return Every(period, period, std::move(fn), options);
}

Subscription Scheduler::Every(double dueTime, double period, std::function<void(int64_t)> fn,
                              TimerOptions options) {
    const uint32_t index = NewSlot(Kind::Repeat, options);
    Slot& slot = At(index);
    slot.tick = std::move(fn);
    slot.period = Delay(period);
    Subscription handle = Accept(index);
    if (slot.used) ArmTime(index, ClockSeconds(slot.base) + Delay(dueTime), slot.seq);
    return handle;
}

Subscription Scheduler::NextFrame(std::function<void()> fn, TimerOptions options) {
    return FramesLater(1, std::move(fn), options);
}

Subscription Scheduler::FramesLater(int64_t frames, std::function<void()> fn, TimerOptions options) {
    const uint32_t index = NewSlot(Kind::Frame, options);
    Slot& slot = At(index);
    slot.action = std::move(fn);
    Subscription handle = Accept(index);
    if (slot.used) ArmFrame(index, CurrentFrame() + std::max<int64_t>(1, frames), slot.seq);
    return handle;
}

Subscription Scheduler::EveryFrame(std::function<void()> fn, TimerOptions options) {
    const uint32_t index = NewSlot(Kind::Stream, options);
    At(index).action = std::move(fn);
    Subscription handle = Accept(index);
    if (At(index).used) List(kUpdateStreams, index);
    return handle;
}

Subscription Scheduler::EveryLateFrame(std::function<void()> fn, TimerOptions options) {
    const uint32_t index = NewSlot(Kind::Stream, options);
    At(index).action = std::move(fn);
    Subscription handle = Accept(index);
    if (At(index).used) List(kLateStreams, index);
    return handle;
}

Subscription Scheduler::EndOfFrame(std::function<void()> fn, TimerOptions options) {
    const uint32_t index = NewSlot(Kind::EndOfFrame, options);
    At(index).action = std::move(fn);
    Subscription handle = Accept(index);
    if (At(index).used) List(kEndOfFrameCalls, index);
    return handle;
}

Subscription Scheduler::StartRoutine(Routine routine, TimerOptions options) {
    const uint32_t index = NewSlot(Kind::Routine, options);
    Slot& slot = At(index);
    const uint32_t generation = slot.generation;
    const Routine::Handle frame = routine.Release();
    if (frame) {
        slot.routine = std::make_unique<RoutineState>(*this, index);
        slot.routine->handle = frame;
    }
    Subscription handle = Accept(index);
    if (!frame) Dispose(index);
    if (!Current(index, generation)) return handle;
    slot.routine->handle.promise().host = slot.routine.get();
    if (Check(index) == Gate::Wait)
        ArmFrame(index, CurrentFrame() + 1, slot.seq);
    else
        Resume(index);
    return handle;
}

size_t Scheduler::PendingCount() const {
    return pending_;
}

Scheduler::Gate Scheduler::Check(uint32_t index) {
    Slot& slot = At(index);
    if (slot.disposed) return Gate::Drop;
    if (!slot.owned) return Gate::Run;
    GameObject* owner = owners_[index].Get();
    if (!owner) {
        Dispose(index);
        return Gate::Drop;
    }
    if (slot.onlyWhileActive && !owner->activeInHierarchy()) return Gate::Wait;
    return Gate::Run;
}

template <class F>
void Scheduler::Invoke(uint32_t index, const char* what, F&& f) {
    Slot& slot = At(index);
    slot.running = true;
    Engine::Current().Guard(what, std::forward<F>(f));
    slot.running = false;
    if (slot.disposed) Free(index);
}

void Scheduler::OnUpdate() {
    const int64_t frame = CurrentFrame();

    // Take everything due first: what the callbacks schedule waits for a later pass.
    TakeDueTimers(frame);
    std::vector<TimeEntry> due;
    due.swap(dueTimers_);
    for (const TimeEntry& e : due)
        FireTimer(e);
    due.clear();
    dueTimers_.swap(due);

    std::vector<FrameEntry> calls;
    calls.swap(dueFrames_);
    while (!frameHeap_.empty() && frameHeap_.front().frame <= frame) {
        std::pop_heap(frameHeap_.begin(), frameHeap_.end(), EarliestFirst{});
        const FrameEntry e = frameHeap_.back();
        frameHeap_.pop_back();
        if (!Current(e.slot, e.generation)) {
            --stale_;
            continue;
        }
        At(e.slot).queued = false;
        calls.push_back(e);
    }
    for (const FrameEntry& e : calls)
        FireFrame(e);
    calls.clear();
    dueFrames_.swap(calls);

    RunStreams<false>(lists_[kUpdateStreams], "every frame");
}

// Every clock's due entries are sorted earliest first (ties in scheduling order), as a heap would
// give them; the runs of the clocks are merged.
void Scheduler::TakeDueTimers(int64_t frame) {
    std::vector<TimeEntry>& due = dueTimers_;
    for (int b = 0; b < 3; ++b) {
        TimeQueue& queue = timeQueues_[b];
        if (queue.nearCount == 0 && queue.later.empty()) continue;
        const double now = ClockSeconds(static_cast<TimeBase>(b)) + kDueEpsilon;
        if (now >= queue.horizon) Refill(queue, now);
        const int64_t reached = BucketOf(now);
        if (queue.nearCount == 0) {
            queue.cursor = std::max(queue.cursor, reached);
            continue;
        }
        const size_t start = due.size();
        // Every bucket the clock reached, one lap at most: what is due is taken, the rest (not due
        // yet, or armed in this frame: due in the next one at the earliest) is placed again.
        const int64_t last = std::min(reached, queue.cursor + kRing - 1);
        for (int64_t at = queue.cursor; at <= last; ++at) {
            auto& bucket = queue.buckets[static_cast<size_t>(at & (kRing - 1))];
            // The bucket the clock is in keeps what stays: the cursor stops there.
            const bool current = at == reached;
            size_t kept = 0;
            for (const TimeEntry& e : bucket) {
                if (!Current(e.slot, e.generation)) {
                    --queue.nearCount;
                    --stale_;
                } else if (e.due <= now && At(e.slot).armFrame < frame) {
                    --queue.nearCount;
                    due.push_back(e);
                } else if (current) {
                    bucket[kept++] = e;
                } else {
                    --queue.nearCount;
                    heldTimers_.push_back(e);
                }
            }
            bucket.resize(kept);
        }
        queue.cursor = std::max(queue.cursor, reached);
        for (const TimeEntry& e : heldTimers_)
            Place(queue, e);
        heldTimers_.clear();
        std::sort(due.begin() + static_cast<std::ptrdiff_t>(start), due.end(), Earlier{});
        for (size_t i = start; i < due.size(); ++i)
            At(due[i].slot).queued = false;
        if (start > 0 && due.size() > start)
            std::inplace_merge(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(start), due.end(),
                               Earlier{});
    }
}

void Scheduler::Refill(TimeQueue& queue, double now) {
    queue.horizon = now + kHorizon;
    size_t kept = 0;
    for (const TimeEntry& e : queue.later) {
        if (!Current(e.slot, e.generation))
            --stale_;
        else if (e.due < queue.horizon)
            Place(queue, e);
        else
            queue.later[kept++] = e;
    }
    queue.later.resize(kept);
}

void Scheduler::OnLateUpdate() {
    RunStreams<false>(lists_[kLateStreams], "late frame");
}

void Scheduler::OnEndOfFrame() {
    RunStreams<true>(lists_[kEndOfFrameCalls], "end of frame");
    if (++framesSinceSweep_ >= kSweepFrames) {
        framesSinceSweep_ = 0;
        Sweep();
    }
}

void Scheduler::FireTimer(const TimeEntry& entry) {
    // An earlier callback of this pass may have disposed it.
    if (!Current(entry.slot, entry.generation)) return;
    const uint32_t index = entry.slot;
    Slot& slot = At(index);
    const Gate gate = Check(index);
    if (gate == Gate::Drop) return;
    if (slot.kind == Kind::Repeat) {
        const int64_t tick = slot.tickIndex++;
        if (gate == Gate::Run) Invoke(index, "timer", [&] { slot.tick(tick); });
        if (!Current(index, entry.generation) || slot.disposed) return;
        const double now = ClockSeconds(slot.base);
        double next = entry.due + slot.period;
        if (next <= now + kDueEpsilon) next = now + slot.period;
        ArmTime(index, next, slot.seq);
        return;
    }
    if (gate == Gate::Wait) {
        ArmTime(index, entry.due, entry.seq);
        return;
    }
    if (slot.kind == Kind::Routine) {
        Resume(index);
        return;
    }
    Invoke(index, "timer", [&] { slot.action(); });
    if (Current(index, entry.generation)) Dispose(index);
}

void Scheduler::FireFrame(const FrameEntry& entry) {
    if (!Current(entry.slot, entry.generation)) return;
    const uint32_t index = entry.slot;
    Slot& slot = At(index);
    const Gate gate = Check(index);
    if (gate == Gate::Drop) return;
    if (gate == Gate::Wait) {
        ArmFrame(index, CurrentFrame() + 1, entry.seq);
        return;
    }
    if (slot.kind != Kind::Routine) {
        Invoke(index, "next frame", [&] { slot.action(); });
        if (Current(index, entry.generation)) Dispose(index);
        return;
    }
    RoutineState& routine = *slot.routine;
    if (routine.until) {
        bool ready = false;
        bool failed = true;
        Invoke(index, "routine", [&] {
            ready = routine.until();
            failed = false;
        });
        if (failed) Dispose(index);
        if (!Current(index, entry.generation) || slot.disposed) return;
        if (!ready) {
            ArmFrame(index, CurrentFrame() + 1, entry.seq);
            return;
        }
        routine.until = nullptr;
    }
    Resume(index);
}

void Scheduler::Resume(uint32_t index) {
    Slot& slot = At(index);
    const uint32_t generation = slot.generation;
    Invoke(index, "routine", [&] {
        Routine::Handle handle = slot.routine->handle;
        handle.resume();
        if (handle.done())
            if (std::exception_ptr error = handle.promise().error) std::rethrow_exception(error);
    });
    if (Current(index, generation) && !slot.disposed && slot.routine->handle.done()) Dispose(index);
}

template <bool once>
void Scheduler::RunStreams(StreamList& list, const char* what) {
    // Streams subscribed during this pass start with the next one. As Check and Invoke, inline:
    // a pass visits every stream every frame. A freed slot has moved on to a new generation, and
    // a disposed one is freed unless it runs, which no listed item does while a pass looks at it.
    Engine& engine = Engine::Current();
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        const Listed& item = list.items[i];
        Slot& slot = *item.at;
        if (slot.generation != item.generation) continue;
        const uint32_t index = item.slot;
        if (item.owner.bound()) {
            const GameObject* owner = item.owner.Get();
            if (!owner) {
                Dispose(index);
                continue;
            }
            if (slot.onlyWhileActive && !owner->activeInHierarchy()) continue;
        }
        // `item` may move from here on: the callback may subscribe more.
        slot.running = true;
        engine.Guard(what, [&] { slot.action(); });
        slot.running = false;
        if (slot.disposed)
            Free(index);
        else if (once)
            Dispose(index);
    }
    if (!list.stale) return;
    list.stale = false;
    std::erase_if(list.items, [](const Listed& item) { return item.at->generation != item.generation; });
}

void Scheduler::Sweep() {
    // Disposing frees captures, which may schedule more; the queues are not being walked now.
    for (uint32_t i = 0; i < slotCount_; ++i)
        if (owners_[i].bound() && !owners_[i].Alive()) Dispose(i);
    DropStaleEntries();
}

// Timers disposed long before they are due leave their entries in the queues; once those are
// most of the queues, they go.
void Scheduler::DropStaleEntries() {
    size_t queued = frameHeap_.size();
    for (const TimeQueue& queue : timeQueues_)
        queued += queue.nearCount + queue.later.size();
    if (stale_ < 1024 || stale_ * 2 < queued) return;
    auto gone = [&](const auto& e) { return !Current(e.slot, e.generation); };
    for (TimeQueue& queue : timeQueues_) {
        for (auto& bucket : queue.buckets)
            queue.nearCount -= std::erase_if(bucket, gone);
        std::erase_if(queue.later, gone);
    }
    if (std::erase_if(frameHeap_, gone) > 0)
        std::make_heap(frameHeap_.begin(), frameHeap_.end(), EarliestFirst{});
    stale_ = 0;
}

double ClockSeconds(TimeBase base) {
    const Time& t = Engine::Current().time();
    switch (base) {
        case TimeBase::Game:
            return t.time;
        case TimeBase::Unscaled:
            return t.unscaledTime;
        case TimeBase::Real:
            return t.realtimeSinceStartup;
    }
    return t.time;
}

}  // namespace engine
