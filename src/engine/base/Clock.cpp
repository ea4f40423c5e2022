/*
 * Provides wall-clock time from the system or from a fake moved by hand, and holds the process's
 * current clock. Local time is derived from a clock's universal time and its offset at that
 * instant.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

DateTime Clock::Now() const {
    const DateTime utc = UtcNow();
    const int64_t local = utc.Ticks() + UtcOffset(utc).Ticks();
    // Near either end of the calendar the offset could leave the range, for which the DateTime
    // constructor throws.
    return DateTime(std::clamp<int64_t>(local, 0, DateTime::MaxTicks), DateTimeKind::Local);
}

DateTime SystemClock::UtcNow() const {
    using namespace std::chrono;
    // A tick is 100 nanoseconds.
    const int64_t ticks = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const int64_t seconds = (utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return TimeSpan();
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time.
    return TimeSpan(int64_t{local.tm_gmtoff} * TimeSpan::TicksPerSecond);
}

FakeClock::FakeClock(DateTime utcNow, TimeSpan offset) : offset_(offset) {
    Set(utcNow);
}

void FakeClock::Set(DateTime now) {
    const int64_t ticks = now.Kind() == DateTimeKind::Local ? now.Ticks() - offset_.Ticks() : now.Ticks();
    utcNow_ = DateTime(ticks, DateTimeKind::Utc);
}

void FakeClock::Advance(TimeSpan span) {
    utcNow_ = utcNow_.Add(span);
}

namespace {
std::shared_ptr<Clock>& Current() {
    // Built on first use, so it works during static initialisation too.
    static std::shared_ptr<Clock> current = std::make_shared<SystemClock>();
    return current;
}
}  // namespace

Clock& CurrentClock() {
    return *Current();
}

void SetClock(std::shared_ptr<Clock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
