/*
 * Keeps named timers in a list and advances them by the difference between clock readings, not by
 * frame steps. Removal only sets a flag, and OnUpdate erases flagged timers after its loop, so
 * callbacks may add, remove or pause timers while it runs.
 */
#include "engine/time/NamedTimers.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

// See the scheduler: clock sums may land a hair below an exact multiple of the step.
constexpr double kDueEpsilon = 1e-6;

// NaN fails the comparison and becomes 0 as well.
double NonNegative(double seconds) {
    return seconds > 0 ? seconds : 0;
}

}  // namespace

// Skips removed timers, so a name is free again before its old timer is erased. The pointer
// survives growth of the list, since each timer is allocated separately.
NamedTimers::Timer* NamedTimers::Find(std::string_view name) const {
    for (const auto& t : timers_)
        if (!t->removed && t->name == name) return t.get();
    return nullptr;
}

void NamedTimers::CatchUp(Timer& timer) {
    const double now = ClockSeconds(timer.base);
    if (!timer.paused) timer.elapsed += now - timer.lastClock;
    // Moves on even while paused, so the paused span is never added later.
    timer.lastClock = now;
}

bool NamedTimers::Add(std::string name, double period, std::function<void()> onCycle, int32_t loops,
                      std::function<void()> onComplete, TimeBase base) {
    if (Find(name)) {
        log::Warning("named timer '{}' exists already", name);
        return false;
    }
    auto timer = std::make_unique<Timer>();
    timer->name = std::move(name);
    timer->period = NonNegative(period);
    timer->onCycle = std::move(onCycle);
    timer->loops = loops == 0 ? 1 : loops;
    timer->onComplete = std::move(onComplete);
    timer->base = base;
    timer->lastClock = ClockSeconds(base);
    timers_.push_back(std::move(timer));
    return true;
}

bool NamedTimers::Remove(std::string_view name) {
    Timer* t = Find(name);
    if (!t) return false;
    t->removed = true;  // freed after the current update: it may be the one running
    return true;
}

bool NamedTimers::Pause(std::string_view name) {
    Timer* t = Find(name);
    if (!t) return false;
    CatchUp(*t);  // the time of this frame counts up to the pause
    t->paused = true;
    return true;
}

bool NamedTimers::Resume(std::string_view name) {
    Timer* t = Find(name);
    if (!t) return false;
    CatchUp(*t);  // the paused time does not count
    t->paused = false;
    return true;
}

bool NamedTimers::SetPeriod(std::string_view name, double period) {
    Timer* t = Find(name);
    if (!t) return false;
    t->period = NonNegative(period);
    return true;
}

bool NamedTimers::IsPaused(std::string_view name) const {
    const Timer* t = Find(name);
    return t && t->paused;
}

double NamedTimers::Period(std::string_view name) const {
    const Timer* t = Find(name);
    return t ? t->period : 0;
}

double NamedTimers::Elapsed(std::string_view name) const {
    const Timer* t = Find(name);
    // The value as of the last catch-up, not read from the clock now.
    return t ? t->elapsed : 0;
}

double NamedTimers::Remaining(std::string_view name) const {
    const Timer* t = Find(name);
    // Stops at 0 when the period was cut below the elapsed time: 3 seconds elapsed of a period of
    // 2 gives 0.
    return t ? std::max(0.0, t->period - t->elapsed) : 0;
}

void NamedTimers::OnUpdate() {
    Engine& engine = Engine::Current();
    // Timers added by a callback start counting with the next update.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& t = *timers_[i];
        if (t.removed) continue;
        CatchUp(t);
        // A period of 0 passes this test, so such a timer ends a cycle in every update.
        if (t.paused || t.elapsed + kDueEpsilon < t.period) continue;
        // Any excess is dropped: a period of 1 reached at 1.3 restarts at 0, not 0.3.
        t.elapsed = 0;
        ++t.cycles;
        if (t.onCycle) engine.Guard("named timer", [&] { t.onCycle(); });
        // A timer removed by its own onCycle stops here, without onComplete.
        if (t.removed || t.loops < 0 || t.cycles < t.loops) continue;
        // Set before onComplete runs, so that callback can add a timer of the same name.
        t.removed = true;
        if (t.onComplete) engine.Guard("named timer", [&] { t.onComplete(); });
    }
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->removed; });
}

}  // namespace engine
