#include "core/WallClockGuard.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t kLastTick = engine::DateTime::MaxTicks;

int64_t TicksOf(double seconds) {
    const double ticks = seconds * static_cast<double>(engine::TimeSpan::TicksPerSecond);
    return ticks >= static_cast<double>(kLastTick) ? kLastTick : std::llround(ticks);
}

int64_t Plus(int64_t ticks, int64_t more) {
    return ticks > kLastTick - more ? kLastTick : ticks + more;
}

}  // namespace

void WallClockGuard::Restart(int64_t wallAtLastWrite) {
    lastWall_ = wallAtLastWrite;
    lastReal_.reset();
    running_ = false;
}

bool WallClockGuard::Observe(int64_t& latestSeen, int64_t& gameTime, int64_t wall,
                             std::optional<double> realSeconds) {
    int64_t ran = 0;
    if (realSeconds && lastReal_ && *realSeconds > *lastReal_) ran = TicksOf(*realSeconds - *lastReal_);
    if (realSeconds) lastReal_ = realSeconds;
    if (running_) {
        // The time that ran, or the device clock where that is further on (a jump forward).
        gameTime = Plus(gameTime, ran);
    } else {
        // The first reading after a closed spell: it lasted the device clock's time past the
        // latest time seen.
        const int64_t away = std::max<int64_t>(0, wall - std::max(latestSeen, lastWall_.value_or(wall)));
        gameTime = Plus(gameTime, away);
        running_ = true;
    }
    gameTime = std::max(gameTime, wall);
    lastWall_ = wall;

    latestSeen = std::max(latestSeen, wall);
    return CutToLead(latestSeen, wall);
}

bool WallClockGuard::CutToLead(int64_t& latestSeen, int64_t wall) {
    if (latestSeen - wall <= kMaxLead) return false;
    latestSeen = wall + kMaxLead;
    return true;
}
