#pragma once
// The wall clock behind DateTime::Now and UtcNow, injectable so tests can move the calendar
// (midnight, a new week, a new year, days away). The process has one current clock: the system
// clock unless a test or tool sets another. Main thread only.

#include <memory>

#include "engine/base/DateTime.h"

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Kind Utc.
    virtual DateTime UtcNow() const = 0;
    // Local time minus universal time at the universal instant `utc`.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    // Kind Local.
    DateTime Now() const;
};

// std::chrono's system clock; the local offset is the C library's (TZ) at each instant.
class SystemClock final : public Clock {
  public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
};

// A clock that stands still until told to move, with a fixed local offset.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(DateTime utcNow = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc),
                       TimeSpan offset = TimeSpan());

    DateTime UtcNow() const override { return utcNow_; }
    TimeSpan UtcOffset(DateTime) const override { return offset_; }

    // A local time is converted with the fake offset; universal and unspecified times are taken
    // as universal.
    void Set(DateTime now);
    void Advance(TimeSpan span);
    void SetOffset(TimeSpan offset) { offset_ = offset; }

  private:
    DateTime utcNow_;
    TimeSpan offset_;
};

// The current clock. The reference stays valid until the next SetClock.
Clock& CurrentClock();
// Makes `clock` current; nullptr restores the system clock.
void SetClock(std::shared_ptr<Clock> clock);

}  // namespace engine
