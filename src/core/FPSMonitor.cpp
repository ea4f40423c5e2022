#include "core/FPSMonitor.h"

#include <cmath>
#include <limits>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"

namespace {

// In double: a frame time of 0 gives an infinite rate, not an undefined conversion.
double FloorRate(float frameTime) {
    return std::floor(1.0 / static_cast<double>(frameTime));
}

}  // namespace

FPSMonitor::~FPSMonitor() {
    m_frameStep.Dispose();
    iDisposable.Dispose();
}

void FPSMonitor::Init() {
    m_frameStep = engine::Scheduler::Get().EveryFrame([this] { Step(); });
}

void FPSMonitor::Step() {
    if (!runing) return;
    const float frameTime = engine::Time::UnscaledDeltaTime();
    deltaTime += (frameTime - deltaTime) * kSmoothing;
    if (FloorRate(deltaTime) <= kLowFps) lowFPSTime += frameTime;
}

// One watch at a time: a new one replaces a watch still running, so Stop always ends it.
void FPSMonitor::Start() {
    runing = true;
    iDisposable.Dispose();
    iDisposable = engine::Scheduler::Get().After(kWatchSeconds, [this] { OnWatchEnd(); },
                                                 {.base = engine::TimeBase::Unscaled});
}

void FPSMonitor::Stop() {
    runing = false;
    iDisposable.Dispose();
}

void FPSMonitor::OnWatchEnd() {
    if (lowFPSTime / monitorTime <= kLowShare) return;
    QEventSystem::SendEvent(GameEvent::LowFpsWarning);
    Start();
}

int32_t FPSMonitor::FPS() const {
    const double rate = FloorRate(deltaTime);
    if (!(rate < static_cast<double>(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rate);
}
