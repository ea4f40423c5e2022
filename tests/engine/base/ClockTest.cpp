/*
 * Date and time conversions are tested against a fake clock, so results do not depend on the
 * machine's time or zone. The fixture installs that clock for the whole process and takes it out
 * again afterwards, and Now, UtcNow, Today and the local conversions all follow it. Two tests turn
 * to the real system clock instead, one of them with a time zone set through the environment.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

// Readable failure messages.
namespace engine {
// GoogleTest finds PrintTo through the namespace of its argument, so these overloads have to stay
// in engine.
inline void PrintTo(const DateTime& d, std::ostream* os) {
    *os << d.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}
inline void PrintTo(const TimeSpan& t, std::ostream* os) {
    *os << t.ToString();
}
}  // namespace engine

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::FakeClock;
using engine::TimeSpan;

class ClockTest : public ::testing::Test {
  protected:
    // At UTC+8 the start, 15:59:58 UTC, is 23:59:58 local time, two seconds before the new year.
    ClockTest()
        : clock_(std::make_shared<FakeClock>(DateTime(2024, 12, 31, 15, 59, 58, DateTimeKind::Utc),
                                             TimeSpan(8, 0, 0))) {
        engine::SetClock(clock_);
    }
    // Without this reset, later tests in the same process would still read the fake clock.
    ~ClockTest() override { engine::SetClock(nullptr); }

    std::shared_ptr<FakeClock> clock_;
};

TEST_F(ClockTest, NowFollowsTheFakeClock) {
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 12, 31, 15, 59, 58));
    // Equality ignores the kind, as the line above shows by matching a UTC value with one of
    // unspecified kind, so the kind is checked separately.
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 12, 31, 23, 59, 58));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    clock_->Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 1, 1)) << "local midnight passed";
    // The fake clock honours the kind it is given: 09:00 local at +8 becomes 01:00 UTC.
    clock_->Set(DateTime(2025, 6, 1, 9, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 6, 1, 1, 0, 0));
    // A new offset leaves the UTC instant alone, so 01:00 minus five hours is 20:00 on the
    // previous day.
    clock_->SetOffset(TimeSpan(-5, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 5, 31, 20, 0, 0));
}

TEST_F(ClockTest, ConversionsUseTheCurrentOffset) {
    const DateTime local(2024, 3, 5, 8, 0, 0, DateTimeKind::Local);
    const DateTime utc = local.ToUniversalTime();
    EXPECT_EQ(utc, DateTime(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime(), local);
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    // Unspecified counts as local one way and as universal the other, as in the runtime.
    const DateTime plain(2024, 3, 5, 8, 0, 0);
    // The same 08:00 goes to 00:00 when taken as local and to 16:00 when taken as universal.
    EXPECT_EQ(plain.ToUniversalTime(), utc);
    EXPECT_EQ(plain.ToLocalTime(), DateTime(2024, 3, 5, 16, 0, 0));
    EXPECT_EQ(DateTime(1970, 1, 1, 8, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1, 8, 0, 0).ToUnixTimeSeconds(), 0);
    // Near the ends of the range the conversion stops at the range instead of failing.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxTicks);
}

TEST_F(ClockTest, SetClockNullRestoresTheSystemClock) {
    engine::SetClock(nullptr);
    // The reading is bracketed by two system clock readings. The bounds are cut to whole
    // milliseconds too, so a reading within the same millisecond passes.
    const auto before = std::chrono::system_clock::now();
    const int64_t ms = DateTime::UtcNow().ToUnixTimeMilliseconds();
    const auto after = std::chrono::system_clock::now();
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    EXPECT_GE(ms, duration_cast<milliseconds>(before.time_since_epoch()).count());
    EXPECT_LE(ms, duration_cast<milliseconds>(after.time_since_epoch()).count());
}

TEST(SystemClock, OffsetComesFromTheTimeZone) {
    const char* old = std::getenv("TZ");
    // The text is copied because the setenv call below may invalidate the pointer from getenv.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TZ", "XST-8", 1);  // POSIX: eight hours east of UTC, no daylight saving
    tzset();
    const engine::SystemClock clock;
    EXPECT_EQ(clock.UtcOffset(DateTime(2024, 7, 1, 0, 0, 0, DateTimeKind::Utc)), TimeSpan(8, 0, 0));
    const DateTime now = clock.Now();
    // The two readings happen at slightly different moments; 1e-3 hours allows 3.6 seconds between
    // them.
    EXPECT_NEAR((now - clock.UtcNow()).TotalHours(), 8.0, 1e-3);
    // An unset TZ must be removed again, since an empty value does not mean the same as none. The
    // tzset call afterwards makes the C library take up the restored zone.
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
