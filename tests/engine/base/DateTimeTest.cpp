/*
 * Pins the calendar arithmetic, range checks, text patterns and week numbers of DateTime and
 * TimeSpan to literal expected values. Several tests walk a table and name the case in the failure
 * message, so a broken row can be told from its neighbours. Results outside the supported range
 * are expected to throw std::out_of_range and bad patterns engine::FormatError, while text that
 * does not match a good pattern gives an empty optional.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "engine/base/Clock.h"
#include "engine/base/Format.h"

// Readable failure messages.
namespace engine {
// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// DateTime. The pattern leaves out the kind, so two values that print alike can still differ in
// kind.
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
using engine::DayOfWeek;
using engine::TimeSpan;

std::string Ymd(DateTime d) {
    return d.ToString("yyyy-MM-dd");
}

TEST(DateTime, CalendarOfKnownDays) {
    struct Case {
        int y, m, d;
        DayOfWeek dow;
        int dayOfYear;
    };
    // The first and last rows are the two ends of the supported range. The day of the year counts
    // from 1, so 29 February is 31 + 29 = 60.
    const Case cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},        {1970, 1, 1, DayOfWeek::Thursday, 1},
        {2000, 2, 29, DayOfWeek::Tuesday, 60},  {2023, 12, 31, DayOfWeek::Sunday, 365},
        {2024, 2, 29, DayOfWeek::Thursday, 60}, {2024, 12, 31, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        // The time parts are nonzero, so Date() must really cut something off, and Hour() must
        // report 13 and not 1.
        const DateTime d(c.y, c.m, c.d, 13, 45, 30, 250);
        EXPECT_EQ(d.Year(), c.y);
        EXPECT_EQ(d.Month(), c.m);
        EXPECT_EQ(d.Day(), c.d);
        EXPECT_EQ(d.DayOfWeek(), c.dow) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d.Hour(), 13);
        EXPECT_EQ(d.Minute(), 45);
        EXPECT_EQ(d.Second(), 30);
        EXPECT_EQ(d.Millisecond(), 250);
        EXPECT_EQ(d.Date(), DateTime(c.y, c.m, c.d));
        EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
    }
    EXPECT_EQ(engine::ToString(DayOfWeek::Saturday), "Saturday");
    EXPECT_EQ(static_cast<int>(DayOfWeek::Sunday), 0);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    // 1900 is divisible by 100 but not by 400, so its February has 28 days; 2000 passes the 400
    // rule.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
}

TEST(DateTime, InvalidPartsThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 0, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, -1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // A lone int64_t is a tick count; these two probe one tick below zero and one above MaxTicks.
    EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
}

TEST(DateTime, AddMonthsAndYearsClampTheDay) {
    struct Case {
        DateTime from;
        int months;
        const char* expected;
    };
    // The day is cut to the length of the target month: 31 January 2024 plus 1 lands in a February
    // of 29 days, hence the 29th. Minus 13 from January 2024 crosses two year boundaries to
    // December 2022.
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, "2024-02-29"},  {DateTime(2023, 1, 31), 1, "2023-02-28"},
        {DateTime(2024, 3, 31), -1, "2024-02-29"}, {DateTime(2024, 1, 15), -13, "2022-12-15"},
        {DateTime(2024, 12, 31), 2, "2025-02-28"}, {DateTime(2024, 5, 31), 12, "2025-05-31"},
        {DateTime(2024, 1, 1), -1, "2023-12-01"},  {DateTime(2024, 1, 1), -12, "2023-01-01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ymd(c.from.AddMonths(c.months)), c.expected) << Ymd(c.from);
    EXPECT_EQ(Ymd(DateTime(2024, 2, 29).AddYears(1)), "2025-02-28");
    EXPECT_EQ(Ymd(DateTime(2024, 2, 29).AddYears(4)), "2028-02-29");
    // Clamping must touch the date alone: the time of day and the kind have to come through a
    // month change.
    const DateTime withTime(2024, 1, 31, 18, 30, 0, DateTimeKind::Local);
    EXPECT_EQ(withTime.AddMonths(1).TimeOfDay(), TimeSpan(18, 30, 0));
    EXPECT_EQ(withTime.AddMonths(1).Kind(), DateTimeKind::Local);
    EXPECT_THROW(DateTime::MinValue().AddMonths(-1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddYears(1), std::out_of_range);
}

TEST(DateTime, AddingTimeRoundsToMillisecondsAndChecksTheRange) {
    const DateTime start(2024, 1, 1);
    // The amount is rounded to whole milliseconds: 0.0004 s is 0.4 ms and becomes 0, 0.0005 s is
    // 0.5 ms and becomes 1 ms.
    EXPECT_EQ((start.AddSeconds(0.0004) - start).Ticks(), 0);
    EXPECT_EQ((start.AddSeconds(0.0005) - start).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(start.AddMinutes(1.5) - start, TimeSpan::FromSeconds(90));
    EXPECT_EQ(Ymd(start.AddDays(-1)), "2023-12-31");
    EXPECT_EQ(start.AddHours(36).Hour(), 12);
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan::FromDays(2));
    EXPECT_EQ(start + TimeSpan(1, 0, 0) - TimeSpan(0, 30, 0), DateTime(2024, 1, 1, 0, 30, 0));
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    // NaN compares false with every number, so a check written as "too small or too large" would
    // let it through.
    EXPECT_THROW(start.AddDays(std::nan("")), std::out_of_range);
    EXPECT_THROW(start.AddDays(1e10), std::out_of_range);
    // start already holds a positive tick count, so this sum does not fit int64_t, and signed
    // overflow is undefined; the range has to be checked before adding.
    EXPECT_THROW(start.AddTicks(std::numeric_limits<int64_t>::max()), std::out_of_range);
}

// Equal ticks make equal values even when the kinds differ, which is why other tests compare
// Kind() on its own.
TEST(DateTime, ComparesByTicksOnly) {
    const DateTime utc(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 6, 1, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(local, local.AddTicks(1));
}

TEST(DateTime, UnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc).ToUnixTimeSeconds(), 1700000000);
    // Rounded down, also before the epoch.
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, 600, DateTimeKind::Utc).ToUnixTimeSeconds(), 0);
    // Half a second before the epoch is -0.5 s, which rounds down to -1; cutting the fraction off
    // would give 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 250, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 1250);
    // -62135596800 is the first second of year 1 and 253402300800 the first of year 10000, so the
    // two throwing calls sit just outside the range at either end.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62135596800), DateTime::MinValue());
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), std::out_of_range);
}

TEST(DateTime, FormatPatterns) {
    // Single-digit month, day, minute and second tell d from dd, hour 14 tells HH from hh, and 45
    // ms has a leading zero to lose.
    const DateTime afternoon(2024, 3, 5, 14, 7, 9, 45);
    const DateTime afterMidnight(2005, 11, 20, 0, 30, 0);
    struct Case {
        DateTime d;
        const char* pattern;
        const char* expected;
    };
    // f digits are cut, not rounded, so 45 ms gives .04 for two digits; F also drops trailing
    // zeros, so FFFF gives .045. A backslash makes the next character literal and a percent sign
    // is dropped, so \y%y gives y24.
    const Case cases[] = {
        {afternoon, "yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {afternoon, "HH:mm:ss", "14:07:09"},
        {afternoon, "yyyy/MM/dd hh\\:mm\\:ss", "2024/03/05 02:07:09"},  // 12-hour clock, no marker
        {afterMidnight, "yyyy/MM/dd hh\\:mm\\:ss", "2005/11/20 12:30:00"},
        {afterMidnight, "y yy yyy M d H h m s", "5 05 2005 11 20 0 12 30 0"},
        {afternoon, "ss.fff ss.ff ss.FFFF", "09.045 09.04 09.045"},
        {afterMidnight, "HH:mm:ss.FFF", "00:30:00"},  // an empty F field drops its point
        {afternoon, "'Day' d \"of\" M, \\y%y", "Day 5 of 3, y24"},
        {afternoon, "", "03/05/2024 14:07:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.d.ToString(c.pattern), c.expected) << c.pattern;
    EXPECT_EQ(afternoon.ToString(), "03/05/2024 14:07:09");
    // A lone d is refused though it works within a longer pattern. Others fail on an unclosed
    // quote, a trailing backslash or eight f digits, where seven work.
    for (const char* bad : {"d", "yyyy 'open", "HH\\", "HH tt", "MMM", "dddd", "ss.ffffffff", "zz", "%"})
        EXPECT_THROW(afternoon.ToString(bad), engine::FormatError) << bad;
}

TEST(DateTime, TryParseExactReadsWhatToStringWrote) {
    const DateTime d(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc);
    const auto back =
        DateTime::TryParseExact(d.ToString("yyyy-MM-dd HH:mm:ss"), "yyyy-MM-dd HH:mm:ss", DateTimeKind::Utc);
    // ASSERT leaves the test here when nothing was read, since dereferencing an empty optional
    // below would be undefined.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), d.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::TryParseExact("2024-3-5 9:07", "yyyy-M-d H:mm"), DateTime(2024, 3, 5, 9, 7, 0));
    // Fields absent from the pattern fall back to year 1, month 1 and day 1.
    EXPECT_EQ(DateTime::TryParseExact("12:00:01.250", "HH:mm:ss.fff"), DateTime(1, 1, 1, 12, 0, 1, 250));
    // Saved texts are outside input: anything that does not fit the pattern reads as none.
    for (const char* text :
         {"", "garbage", "2024-02-30 00:00:00", "2024-3-05 14:07:09", "2024-03-05 14:07:09 ",
          "2024-03-05T14:07:09", "2024-03-05 24:00:00", "-024-03-05 14:07:09"})
        EXPECT_FALSE(DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss").has_value()) << text;
    // A pattern fault throws instead of reading as none; yy can be written by ToString but not
    // read back.
    EXPECT_THROW(DateTime::TryParseExact("2024", "yy"), engine::FormatError);
}

TEST(TimeSpan, PartsTotalsAndArithmetic) {
    // In seconds this is 86400 + 7200 + 180 + 4.5 = 93784.5. Hours() gives the part within the
    // day, 2, while TotalHours() counts the day too.
    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.5 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.5);
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Duration(), span);
    EXPECT_EQ(TimeSpan::FromMinutes(0.5), TimeSpan(0, 0, 30));
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 1001 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromHours(1) + TimeSpan::FromMinutes(30), TimeSpan(1, 30, 0));
    EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
    EXPECT_THROW(TimeSpan(std::numeric_limits<int64_t>::max()) + TimeSpan(1), std::out_of_range);
    // The int64_t minimum has no positive counterpart, so its negation cannot be represented.
    EXPECT_THROW(-TimeSpan(std::numeric_limits<int64_t>::min()), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
    // The day count fits int32_t, but the same span in ticks does not fit int64_t.
    EXPECT_THROW(TimeSpan(std::numeric_limits<int32_t>::max(), 0, 0, 0), std::out_of_range);
}

TEST(TimeSpan, Formats) {
    // Unlike in DateTime patterns, a colon must be escaped here: "hh:mm" is among the refused
    // patterns below.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString("hh\\:mm\\:ss"), "02:03:04");  // whole days are dropped
    EXPECT_EQ(TimeSpan(0, 5, 7).ToString("h\\:m\\:s"), "0:5:7");
    EXPECT_EQ(TimeSpan(3, 4, 0, 0).ToString("d' days 'hh"), "3 days 04");
    EXPECT_EQ(TimeSpan(0, 0, 0, 1, 20).ToString("ss\\.fff\\ ss\\.FFF"), "01.020 01.02");
    EXPECT_EQ((-TimeSpan(0, 1, 2)).ToString("mm\\:ss"), "01:02") << "custom patterns carry no sign";
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
    EXPECT_EQ((-TimeSpan(0, 0, 90)).ToString("c"), "-00:01:30");
    for (const char* bad : {"hh:mm", "hhh", "ddddddddd", "ss\\", "'open", "ffffffff"})
        EXPECT_THROW(TimeSpan(1, 0, 0).ToString(bad), engine::FormatError) << bad;
}

TEST(Calendar, WeekNumbers) {
    struct Case {
        DateTime d;
        int firstDayWeek;  // Monday first, week 1 holds 1 January
        int isoWeek;
        int isoYear;
    };
    // An ISO week belongs to the year that holds its Thursday: 30 December 2024 shares a week with
    // Thursday 2 January 2025, so it is in week 1 of 2025. The Monday-first count restarts on 1
    // January; for 31 December 2012, day 366 of a year with 6 weekdays before its first day, it is
    // (365 + 6) / 7 + 1 = 54.
    const Case cases[] = {
        {DateTime(2024, 1, 1), 1, 1, 2024},  // a Monday
        {DateTime(2024, 1, 7), 1, 1, 2024},  // the Sunday closing it
        {DateTime(2024, 1, 8), 2, 2, 2024},    {DateTime(2024, 12, 30), 53, 1, 2025},
        {DateTime(2023, 1, 1), 1, 52, 2022},  // a Sunday: a one-day first week
        {DateTime(2023, 1, 2), 2, 1, 2023},    {DateTime(2021, 1, 3), 1, 53, 2020},
        {DateTime(2012, 12, 31), 54, 1, 2013},  // leap year starting on a Sunday: 54 weeks
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::WeekOfYear(c.d, DayOfWeek::Monday), c.firstDayWeek) << Ymd(c.d);
        EXPECT_EQ(engine::IsoWeekOfYear(c.d), c.isoWeek) << Ymd(c.d);
        EXPECT_EQ(engine::IsoWeekYear(c.d), c.isoYear) << Ymd(c.d);
    }
    EXPECT_EQ(engine::WeekOfYear(DateTime(2023, 1, 1), DayOfWeek::Sunday), 1);
    EXPECT_EQ(engine::WeekOfYear(DateTime(2023, 1, 8), DayOfWeek::Sunday), 2);
}

TEST(Calendar, StartOfWeekComparesWeeksAcrossTheNewYear) {
    // Both days fall in the week of Monday 30 December 2024, yet their week numbers are 53 and 1.
    // Week starts can be compared instead, provided the time of day is gone from the result.
    const DateTime tuesday(2024, 12, 31, 22, 0, 0);
    const DateTime wednesday(2025, 1, 1, 8, 0, 0);
    EXPECT_NE(engine::WeekOfYear(tuesday, DayOfWeek::Monday),
              engine::WeekOfYear(wednesday, DayOfWeek::Monday));
    EXPECT_EQ(engine::StartOfWeek(tuesday, DayOfWeek::Monday), DateTime(2024, 12, 30));
    EXPECT_EQ(engine::StartOfWeek(wednesday, DayOfWeek::Monday), DateTime(2024, 12, 30));
    // 10 March 2024 is a Sunday: it closes a Monday-first week that began on the 4th and opens a
    // Sunday-first one.
    EXPECT_EQ(engine::StartOfWeek(DateTime(2024, 3, 10), DayOfWeek::Monday), DateTime(2024, 3, 4));
    EXPECT_EQ(engine::StartOfWeek(DateTime(2024, 3, 10), DayOfWeek::Sunday), DateTime(2024, 3, 10));
}

}  // namespace
