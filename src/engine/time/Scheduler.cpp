#include "engine/time/Scheduler.h"

#include <algorithm>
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

int64_t CurrentFrame() {
    return Engine::Current().time().frameCount;
}

// Negative and NaN delays count as none.
double Delay(double seconds) {
    return seconds > 0 ? seconds : 0;
}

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

}  // namespace

enum class Scheduler::Kind : uint8_t { Once, Repeat, Frame, Stream, EndOfFrame, Routine };

struct Scheduler::Item : detail::Disposable, std::enable_shared_from_this<Item> {
    Kind kind = Kind::Once;
    TimeBase base = TimeBase::Game;
    Ref<GameObject> owner;
    bool owned = false;
    bool onlyWhileActive = false;
    bool running = false;
    uint64_t seq = 0;
    double period = 0;
    int64_t tickIndex = 0;
    std::function<void()> action;
    std::function<void(int64_t)> tick;

    // Frees the callback and what it captured. Not while it runs: Invoke frees it afterwards.
    virtual void Release() {
        action = nullptr;
        tick = nullptr;
    }

  protected:
    void OnDisposed() override {
        if (!running) Release();
    }
};

struct Scheduler::RoutineItem final : Item, detail::RoutineHost {
    Scheduler* scheduler = nullptr;
    Routine::Handle handle;
    std::function<bool()> until;

    ~RoutineItem() override { DestroyFrame(); }
    void Release() override {
        Item::Release();
        DestroyFrame();
    }
    void DestroyFrame() {
        until = nullptr;
        if (!handle) return;
        Routine::Handle h = std::exchange(handle, {});
        h.destroy();
    }

    // Called from inside the routine, which only the scheduler resumes.
    void WakeAfterSeconds(double seconds, bool realTime) override {
        if (disposed()) return;
        base = realTime ? TimeBase::Real : TimeBase::Game;
        scheduler->ArmTime(shared_from_this(), ClockSeconds(base) + Delay(seconds), scheduler->nextSeq_++);
    }
    void WakeAfterFrames(int64_t frames) override {
        if (disposed()) return;
        scheduler->ArmFrame(shared_from_this(), CurrentFrame() + std::max<int64_t>(1, frames),
                            scheduler->nextSeq_++);
    }
    void WakeWhen(std::function<bool()> predicate) override {
        if (disposed()) return;
        until = std::move(predicate);
        scheduler->ArmFrame(shared_from_this(), CurrentFrame() + 1, scheduler->nextSeq_++);
    }
};

namespace {

template <class I, class F>
void Invoke(I& item, const char* what, F&& f) {
    item.running = true;
    Engine::Current().Guard(what, std::forward<F>(f));
    item.running = false;
    if (item.disposed()) item.Release();
}

}  // namespace

Scheduler::~Scheduler() {
    std::vector<std::shared_ptr<Item>> all;
    for (auto& heap : timeHeaps_)
        for (auto& e : heap)
            all.push_back(std::move(e.item));
    for (auto& e : frameHeap_)
        all.push_back(std::move(e.item));
    for (auto* list : {&streams_, &lateStreams_, &endOfFrame_})
        for (auto& item : *list)
            all.push_back(std::move(item));
    for (auto& item : all)
        item->Dispose();
}

std::shared_ptr<Scheduler::Item> Scheduler::NewItem(Kind kind, const TimerOptions& options) {
    std::shared_ptr<Item> item;
    if (kind == Kind::Routine) {
        auto routine = std::make_shared<RoutineItem>();
        routine->scheduler = this;
        item = std::move(routine);
    } else {
        item = std::make_shared<Item>();
    }
    item->kind = kind;
    item->base = options.base;
    item->owner = options.owner;
    item->owned = options.owner.Id().slot != 0;
    item->onlyWhileActive = options.onlyWhileActive && item->owned;
    item->seq = nextSeq_++;
    return item;
}

// An item bound to an owner that is already gone is disposed at once.
Subscription Scheduler::Accept(const std::shared_ptr<Item>& item) {
    if (item->owned && !item->owner.Get()) item->Dispose();
    return Subscription(item);
}

void Scheduler::ArmTime(const std::shared_ptr<Item>& item, double due, uint64_t seq) {
    auto& heap = timeHeaps_[static_cast<int>(item->base)];
    heap.push_back(TimeEntry{due, seq, CurrentFrame(), item});
    std::push_heap(heap.begin(), heap.end(), EarliestFirst{});
}

void Scheduler::ArmFrame(const std::shared_ptr<Item>& item, int64_t frame, uint64_t seq) {
    frameHeap_.push_back(FrameEntry{frame, seq, item});
    std::push_heap(frameHeap_.begin(), frameHeap_.end(), EarliestFirst{});
}

Subscription Scheduler::After(double seconds, std::function<void()> fn, TimerOptions options) {
    auto item = NewItem(Kind::Once, options);
    item->action = std::move(fn);
    Subscription handle = Accept(item);
    if (!item->disposed()) ArmTime(item, ClockSeconds(item->base) + Delay(seconds), item->seq);
    return handle;
}

Subscription Scheduler::Every(double period, std::function<void(int64_t)> fn, TimerOptions options) {
    return Every(period, period, std::move(fn), options);
}

Subscription Scheduler::Every(double dueTime, double period, std::function<void(int64_t)> fn,
                              TimerOptions options) {
    auto item = NewItem(Kind::Repeat, options);
    item->tick = std::move(fn);
    item->period = Delay(period);
    Subscription handle = Accept(item);
    if (!item->disposed()) ArmTime(item, ClockSeconds(item->base) + Delay(dueTime), item->seq);
    return handle;
}

Subscription Scheduler::NextFrame(std::function<void()> fn, TimerOptions options) {
    return FramesLater(1, std::move(fn), options);
}

Subscription Scheduler::FramesLater(int64_t frames, std::function<void()> fn, TimerOptions options) {
    auto item = NewItem(Kind::Frame, options);
    item->action = std::move(fn);
    Subscription handle = Accept(item);
    if (!item->disposed()) ArmFrame(item, CurrentFrame() + std::max<int64_t>(1, frames), item->seq);
    return handle;
}

Subscription Scheduler::EveryFrame(std::function<void()> fn, TimerOptions options) {
    auto item = NewItem(Kind::Stream, options);
    item->action = std::move(fn);
    Subscription handle = Accept(item);
    if (!item->disposed()) streams_.push_back(item);
    return handle;
}

Subscription Scheduler::EveryLateFrame(std::function<void()> fn, TimerOptions options) {
    auto item = NewItem(Kind::Stream, options);
    item->action = std::move(fn);
    Subscription handle = Accept(item);
    if (!item->disposed()) lateStreams_.push_back(item);
    return handle;
}

Subscription Scheduler::EndOfFrame(std::function<void()> fn, TimerOptions options) {
    auto item = NewItem(Kind::EndOfFrame, options);
    item->action = std::move(fn);
    Subscription handle = Accept(item);
    if (!item->disposed()) endOfFrame_.push_back(item);
    return handle;
}

Subscription Scheduler::StartRoutine(Routine routine, TimerOptions options) {
    auto item = NewItem(Kind::Routine, options);
    auto& r = static_cast<RoutineItem&>(*item);
    r.handle = routine.Release();
    if (!r.handle) item->Dispose();
    Subscription handle = Accept(item);
    if (item->disposed()) return handle;
    r.handle.promise().host = &r;
    if (Check(r) == Gate::Wait)
        ArmFrame(item, CurrentFrame() + 1, item->seq);
    else
        Resume(r);
    return handle;
}

size_t Scheduler::PendingCount() const {
    size_t count = 0;
    auto live = [&](const std::shared_ptr<Item>& item) { count += item->disposed() ? 0 : 1; };
    for (const auto& heap : timeHeaps_)
        for (const auto& e : heap)
            live(e.item);
    for (const auto& e : frameHeap_)
        live(e.item);
    for (const auto* list : {&streams_, &lateStreams_, &endOfFrame_})
        for (const auto& item : *list)
            live(item);
    return count;
}

Scheduler::Gate Scheduler::Check(Item& item) {
    if (item.disposed()) return Gate::Drop;
    if (!item.owned) return Gate::Run;
    GameObject* owner = item.owner.Get();
    if (!owner) {
        item.Dispose();
        return Gate::Drop;
    }
    if (item.onlyWhileActive && !owner->activeInHierarchy()) return Gate::Wait;
    return Gate::Run;
}

void Scheduler::OnUpdate() {
    const int64_t frame = CurrentFrame();

    // Take everything due first: what the callbacks schedule waits for a later pass.
    std::vector<TimeEntry> due;
    due.swap(dueTimers_);
    std::vector<TimeEntry> held;  // armed in this frame: due in the next one at the earliest
    for (int b = 0; b < 3; ++b) {
        auto& heap = timeHeaps_[b];
        const double now = ClockSeconds(static_cast<TimeBase>(b)) + kDueEpsilon;
        while (!heap.empty() && heap.front().due <= now) {
            std::pop_heap(heap.begin(), heap.end(), EarliestFirst{});
            TimeEntry e = std::move(heap.back());
            heap.pop_back();
            if (e.item->disposed()) continue;
            (e.armFrame < frame ? due : held).push_back(std::move(e));
        }
        for (TimeEntry& e : held) {
            heap.push_back(std::move(e));
            std::push_heap(heap.begin(), heap.end(), EarliestFirst{});
        }
        held.clear();
    }
    std::sort(due.begin(), due.end(), [](const TimeEntry& a, const TimeEntry& b) { return Key(a) < Key(b); });
    for (const TimeEntry& e : due)
        FireTimer(e);
    due.clear();
    dueTimers_.swap(due);

    std::vector<FrameEntry> calls;
    calls.swap(dueFrames_);
    while (!frameHeap_.empty() && frameHeap_.front().frame <= frame) {
        std::pop_heap(frameHeap_.begin(), frameHeap_.end(), EarliestFirst{});
        if (!frameHeap_.back().item->disposed()) calls.push_back(std::move(frameHeap_.back()));
        frameHeap_.pop_back();
    }
    for (const FrameEntry& e : calls)
        FireFrame(e);
    calls.clear();
    dueFrames_.swap(calls);

    RunStreams(streams_, "every frame");
}

void Scheduler::OnLateUpdate() {
    RunStreams(lateStreams_, "late frame");
}

void Scheduler::OnEndOfFrame() {
    RunStreams(endOfFrame_, "end of frame");
    if (++framesSinceSweep_ >= kSweepFrames) {
        framesSinceSweep_ = 0;
        Sweep();
    }
}

void Scheduler::FireTimer(const TimeEntry& entry) {
    Item& item = *entry.item;
    const Gate gate = Check(item);
    if (gate == Gate::Drop) return;
    if (item.kind == Kind::Repeat) {
        const int64_t tick = item.tickIndex++;
        if (gate == Gate::Run) Invoke(item, "timer", [&] { item.tick(tick); });
        if (item.disposed()) return;
        const double now = ClockSeconds(item.base);
        double next = entry.due + item.period;
        if (next <= now + kDueEpsilon) next = now + item.period;
        ArmTime(entry.item, next, item.seq);
        return;
    }
    if (gate == Gate::Wait) {
        ArmTime(entry.item, entry.due, entry.seq);
        return;
    }
    if (item.kind == Kind::Routine) {
        Resume(static_cast<RoutineItem&>(item));
        return;
    }
    Invoke(item, "timer", [&] { item.action(); });
    item.Dispose();
}

void Scheduler::FireFrame(const FrameEntry& entry) {
    Item& item = *entry.item;
    const Gate gate = Check(item);
    if (gate == Gate::Drop) return;
    if (gate == Gate::Wait) {
        ArmFrame(entry.item, CurrentFrame() + 1, entry.seq);
        return;
    }
    if (item.kind != Kind::Routine) {
        Invoke(item, "next frame", [&] { item.action(); });
        item.Dispose();
        return;
    }
    auto& routine = static_cast<RoutineItem&>(item);
    if (routine.until) {
        bool ready = false;
        bool failed = true;
        Invoke(routine, "routine", [&] {
            ready = routine.until();
            failed = false;
        });
        if (failed) routine.Dispose();
        if (routine.disposed()) return;
        if (!ready) {
            ArmFrame(entry.item, CurrentFrame() + 1, entry.seq);
            return;
        }
        routine.until = nullptr;
    }
    Resume(routine);
}

void Scheduler::Resume(RoutineItem& routine) {
    Invoke(routine, "routine", [&] {
        routine.handle.resume();
        if (routine.handle.done())
            if (std::exception_ptr error = routine.handle.promise().error) std::rethrow_exception(error);
    });
    if (!routine.disposed() && routine.handle.done()) routine.Dispose();
}

void Scheduler::RunStreams(std::vector<std::shared_ptr<Item>>& list, const char* what) {
    // Streams subscribed during this pass start with the next one.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Item> item = list[i];
        if (Check(*item) != Gate::Run) continue;
        Invoke(*item, what, [&] { item->action(); });
        if (item->kind == Kind::EndOfFrame) item->Dispose();
    }
    std::erase_if(list, [](const std::shared_ptr<Item>& item) { return item->disposed(); });
}

void Scheduler::Sweep() {
    std::vector<std::shared_ptr<Item>> orphans;
    auto collect = [&](const std::shared_ptr<Item>& item) {
        if (!item->disposed() && item->owned && !item->owner.Get()) orphans.push_back(item);
    };
    for (const auto& heap : timeHeaps_)
        for (const auto& e : heap)
            collect(e.item);
    for (const auto& e : frameHeap_)
        collect(e.item);
    // Disposing frees captures, which may schedule more; the queues are not being walked now.
    for (const auto& item : orphans)
        item->Dispose();

    auto dead = [](const auto& e) { return e.item->disposed(); };
    for (auto& heap : timeHeaps_)
        if (std::erase_if(heap, dead) > 0) std::make_heap(heap.begin(), heap.end(), EarliestFirst{});
    if (std::erase_if(frameHeap_, dead) > 0)
        std::make_heap(frameHeap_.begin(), frameHeap_.end(), EarliestFirst{});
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
