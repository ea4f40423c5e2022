#pragma once
// The game's two clocks over the device clock, which the player can set back and forth.
//
// The day and absence rules read the latest wall time seen: they count only time past it, so a
// clock set back pays nothing and resets nothing, and a jump forward is one absence, counted once.
// It leads the device clock by a day at most: a clock set back further is caught up with a day
// later, so absences are paid and days reset again.
//
// Every remaining time (boosts, room and area builds, the spy's and the reaper's cool-downs, the
// timed treasure, the spins) reads the game's time: the time the game observed passing. While
// the game runs that is the engine's real time, which a device clock set back or forth does not
// move, or the device clock where that is further on (a jump forward); a closed spell adds what
// the absences count, the device clock's time past the latest wall time seen. So a clock set
// back neither stops nor lengthens what runs, and setting it right again while the game runs
// counts nothing twice. Times are local date-time ticks, as in the save record.

#include <cstdint>
#include <optional>

#include "engine/base/DateTime.h"

class WallClockGuard {
  public:
    // How far the latest wall time seen may lead the device clock.
    static constexpr int64_t kMaxLead = engine::TimeSpan::TicksPerDay;

    // Wall time the rules count, from <= to.
    struct Span {
        int64_t from = 0;
        int64_t to = 0;

        // A local midnight lies in (from, to].
        bool CrossesMidnight() const {
            return to / engine::TimeSpan::TicksPerDay > from / engine::TimeSpan::TicksPerDay;
        }
    };

    // A record was loaded: the next reading counts a closed spell from the device clock of the
    // record's last write.
    void Restart(int64_t wallAtLastWrite);
    // Cuts the latest wall time seen to the lead over the device clock `wall`; true when it did.
    static bool CutToLead(int64_t& latestSeen, int64_t wall);
    // Reads the device clock `wall` and the engine's real time (none without a running engine),
    // moving the record's two members on. True when the latest wall time seen had to be cut to
    // the lead.
    bool Observe(int64_t& latestSeen, int64_t& gameTime, int64_t wall, std::optional<double> realSeconds);

  private:
    std::optional<int64_t> lastWall_;
    std::optional<double> lastReal_;
    bool running_ = false;  // read since the last closed spell
};
