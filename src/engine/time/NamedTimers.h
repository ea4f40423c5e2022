#pragma once
// Named repeating timers, stepped once per frame in the update phase (after the scheduler).
// A timer counts the time elapsed in its current cycle on its clock (real time unless asked
// otherwise); when a cycle ends its callback runs and the next cycle starts at once, from zero.
// Pause and resume freeze the elapsed time; a period change keeps it, so a new period shorter
// than the time already elapsed ends the cycle at the next update. At most one cycle ends per
// frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/time/Scheduler.h"

namespace engine {

class NamedTimers final : public EngineService {
  public:
    static NamedTimers& Get() { return Engine::Current().Service<NamedTimers>(); }

    ServiceOrder Order() const override { return ServiceOrder::NamedTimers; }

    // Starts the timer `name`, running. `onCycle` runs at the end of every cycle; after `loops`
    // cycles (-1: never) the timer is removed and `onComplete` runs. Zero loops count as one.
    // False, with a warning, when a timer of that name exists already (it is left unchanged).
    bool Add(std::string name, double period, std::function<void()> onCycle, int32_t loops = -1,
             std::function<void()> onComplete = {}, TimeBase base = TimeBase::Real);
    bool Remove(std::string_view name);
    bool Pause(std::string_view name);
    bool Resume(std::string_view name);
    bool SetPeriod(std::string_view name, double period);

    bool Exists(std::string_view name) const { return Find(name) != nullptr; }
    bool IsPaused(std::string_view name) const;
    // Queries of a timer that does not exist answer 0.
    double Period(std::string_view name) const;
    double Elapsed(std::string_view name) const;
    double Remaining(std::string_view name) const;

    void OnUpdate() override;

  private:
    struct Timer {
        std::string name;
        double period = 0;
        std::function<void()> onCycle;
        int32_t loops = -1;
        int32_t cycles = 0;
        std::function<void()> onComplete;
        TimeBase base = TimeBase::Real;
        double elapsed = 0;
        double lastClock = 0;  // the clock when elapsed was last brought up to date
        bool paused = false;
        bool removed = false;
    };
    Timer* Find(std::string_view name) const;
    static void CatchUp(Timer& timer);

    std::vector<std::unique_ptr<Timer>> timers_;  // in the order they were added
};

}  // namespace engine
