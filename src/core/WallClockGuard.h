#pragma once
// The wall clock as the game's day and absence rules read it. The player can set the device clock
// back and forth; the rules count only time past the latest wall time already seen, so a clock set
// back pays nothing and resets nothing, however far and for however long, and a jump forward is one
// absence, counted once. Times are
// local date-time ticks, as in the save record.

#include <cstdint>

#include "engine/base/DateTime.h"

class WallClockGuard {
  public:
    // Wall time the rules count, from <= to.
    struct Span {
        int64_t from = 0;
        int64_t to = 0;

        // A local midnight lies in (from, to].
        bool CrossesMidnight() const {
            return to / engine::TimeSpan::TicksPerDay > from / engine::TimeSpan::TicksPerDay;
        }
    };

    // `latestSeen` is the record's member; it only ever moves forward.
    explicit WallClockGuard(int64_t& latestSeen) : latest_(latestSeen) {}

    // The time the rules read: the clock, or the latest time seen while the clock is behind it.
    int64_t Observe(int64_t now);
    // The part of [since, now] past the latest time seen.
    Span CountSince(int64_t since, int64_t now);

  private:
    int64_t& latest_;
};
