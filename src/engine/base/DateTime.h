#pragma once
// Calendar date-times and durations as the original runtime keeps them: 64-bit ticks of 100 ns,
// date-times counted from 0001-01-01 00:00:00 on the proleptic Gregorian calendar, with a kind
// (unspecified, universal or local). "Now" comes from the current engine::Clock.
//
// Range errors (a part out of range, a result before year 1 or after year 9999) throw
// std::out_of_range; a malformed format pattern throws engine::FormatError.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"

namespace engine {

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};
const EnumTable<DayOfWeek>& EnumNames(DayOfWeek);

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
const EnumTable<DateTimeKind>& EnumNames(DateTimeKind);

class TimeSpan {
  public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest millisecond, as the runtime does; NaN or overflow throws out_of_range.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t Ticks() const { return ticks_; }
    // Components (truncated toward zero; negative spans give negative components).
    int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
    int32_t Hours() const { return static_cast<int32_t>(ticks_ / TicksPerHour % 24); }
    int32_t Minutes() const { return static_cast<int32_t>(ticks_ / TicksPerMinute % 60); }
    int32_t Seconds() const { return static_cast<int32_t>(ticks_ / TicksPerSecond % 60); }
    int32_t Milliseconds() const { return static_cast<int32_t>(ticks_ / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
    TimeSpan Duration() const;

    // Overflow throws std::out_of_range.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // Custom pattern: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, quoted or
    // backslash-escaped literals. Components are written without sign, as the runtime does.
    std::string ToString(std::string_view format) const;

  private:
    int64_t ticks_ = 0;
};

class DateTime {
  public:
    static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000;

    constexpr DateTime() = default;  // 0001-01-01 00:00:00, unspecified
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    // From the current clock: local (Kind Local) and universal (Kind Utc); Today is Now's date.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int32_t year);  // year 1 to 9999, else out_of_range
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
    // A universal time `seconds` after 1970-01-01 00:00:00 UTC.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>(TimeTicks() / TimeSpan::TicksPerHour); }
    int32_t Minute() const { return static_cast<int32_t>(TimeTicks() / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(TimeTicks() / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const {
        return static_cast<int32_t>(TimeTicks() / TimeSpan::TicksPerMillisecond % 1000);
    }
    engine::DayOfWeek DayOfWeek() const;
    int32_t DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - TimeTicks(), kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(TimeTicks()); }

    // The kind is kept; a result out of range throws std::out_of_range. Fractional amounts are
    // rounded to the nearest millisecond, as the runtime does.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // The day is clamped to the length of the target month (31 January + 1 month = 28/29 February).
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;

    // Conversions through the current clock's offset. Unspecified counts as local for
    // ToUniversalTime and as universal for ToLocalTime, as in the runtime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // Whole seconds (milliseconds) since the Unix epoch, rounded down; local and unspecified
    // times are converted to universal time first.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    // Comparisons and differences look at the ticks only, not at the kind (as the runtime does).
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.AddTicks(-b.Ticks()); }

    // "MM/dd/yyyy HH:mm:ss", the invariant culture's general pattern.
    std::string ToString() const;
    // Custom pattern: yyyy, yy, y, MM, M, dd, d, HH, H, hh, h (12-hour clock), mm, m, ss, s,
    // f..fffffff, quoted or backslash-escaped literals, ":" and "/" separators; other characters
    // are literals. Other pattern letters throw FormatError.
    std::string ToString(std::string_view format) const;
    // Reads text written with the numeric patterns (yyyy, M, d, H, m, s, f), exactly (no
    // surrounding blanks); parts the pattern lacks default to 0001-01-01 00:00:00. None when the
    // text does not match or names an invalid date; a bad pattern throws FormatError.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 DateTimeKind kind = DateTimeKind::Unspecified);

  private:
    int64_t TimeTicks() const { return ticks_ % TimeSpan::TicksPerDay; }
    void GetDate(int32_t& year, int32_t& month, int32_t& day) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Week number with week 1 the week holding 1 January and every `firstDayOfWeek` starting a new
// week (the first week may be short; a year has 53 or 54 weeks). The number ignores the year.
int32_t WeekOfYear(DateTime date, DayOfWeek firstDayOfWeek);
// ISO 8601 week (Monday first; week 1 holds the year's first Thursday) and the year it belongs to:
// 2024-12-30 is week 1 of 2025.
int32_t IsoWeekOfYear(DateTime date);
int32_t IsoWeekYear(DateTime date);
// Midnight of the day that starts the week holding `date`: compares weeks across years.
DateTime StartOfWeek(DateTime date, DayOfWeek firstDayOfWeek);

}  // namespace engine
