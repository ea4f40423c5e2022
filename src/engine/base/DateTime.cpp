/*
 * Implements dates, time spans, their text patterns and week numbers on a 64-bit count of
 * 100-nanosecond ticks, which for dates starts at 0001-01-01. DateToTicks turns calendar parts
 * into ticks and SplitDays undoes it. Arithmetic that leaves the range throws std::out_of_range, a
 * bad pattern throws FormatError. Formatting and parsing of dates share one tokenizer. The current
 * clock is asked only for the present time and for conversions between local and universal time.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Format.h"

namespace engine {

const EnumTable<DayOfWeek>& EnumNames(DayOfWeek) {
    static const EnumTable<DayOfWeek> table("DayOfWeek", {{DayOfWeek::Sunday, "Sunday"},
                                                          {DayOfWeek::Monday, "Monday"},
                                                          {DayOfWeek::Tuesday, "Tuesday"},
                                                          {DayOfWeek::Wednesday, "Wednesday"},
                                                          {DayOfWeek::Thursday, "Thursday"},
                                                          {DayOfWeek::Friday, "Friday"},
                                                          {DayOfWeek::Saturday, "Saturday"}});
    return table;
}

const EnumTable<DateTimeKind>& EnumNames(DateTimeKind) {
    static const EnumTable<DateTimeKind> table("DateTimeKind", {{DateTimeKind::Unspecified, "Unspecified"},
                                                                {DateTimeKind::Utc, "Utc"},
                                                                {DateTimeKind::Local, "Local"}});
    return table;
}

namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// 400 years hold 97 leap days: 400 x 365 + 97 = 146097. A century holds 24, which gives 36524,
// except the last of each 400 years, which has one more.
constexpr int32_t kDaysPer400Years = 146097;
constexpr int32_t kDaysPer100Years = 36524;
constexpr int32_t kDaysPer4Years = 1461;
constexpr int32_t kDaysPerYear = 365;
// Entry m counts the days before month m + 1, so month m has days[m] - days[m - 1] days: March has
// 90 - 59 = 31. The thirteenth entry lets this work for December.
constexpr std::array<int32_t, 13> kDaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                     212, 243, 273, 304, 334, 365};
constexpr std::array<int32_t, 13> kDaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                     213, 244, 274, 305, 335, 366};
constexpr int64_t kMaxMillis = 315537897600000;  // days to year 10000, in milliseconds
// The Unix times of the first and the last whole second a DateTime can hold.
constexpr int64_t kMinUnixSeconds = -62135596800;
constexpr int64_t kMaxUnixSeconds = 253402300799;

[[noreturn]] void OutOfRange(const char* what) {
    throw std::out_of_range(what);
}

void CheckYear(int32_t year) {
    if (year < 1 || year > 9999) OutOfRange("year must be 1 to 9999");
}

bool Leap(int32_t year) {
    // So 1900 is a common year and 2000 a leap year.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
    CheckYear(year);
    if (month < 1 || month > 12) OutOfRange("month must be 1 to 12");
    const auto& days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) OutOfRange("day is outside the month");
    const int64_t y = year - 1;
    // Counts the days of the full years before this one, then those within it. For 1970-01-01, y
    // is 1969 and n = 718685 + 492 - 19 + 4 + 0 + 1 - 1 = 719162.
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * kTicksPerDay;
}

int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        OutOfRange("hour, minute or second out of range");
    return (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * TimeSpan::TicksPerSecond;
}

// Day number since 0001-01-01 split into year, day of year (0-based) and leap flag.
struct YearDay {
    int32_t year;
    int32_t dayOfYear;
    bool leap;
};

YearDay SplitDays(int64_t ticks) {
    int32_t n = static_cast<int32_t>(ticks / kTicksPerDay);
    const int32_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int32_t y100 = n / kDaysPer100Years;
    // The last day of a 400-year cycle has number 146096, and 146096 / 36524 is 4, though
    // centuries run from 0 to 3. Without the cap 2000-12-31 would come out as 2001-01-01.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    const int32_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int32_t y1 = n / kDaysPerYear;
    // The same edge in a four-year block: on the last day of its leap year 1460 / 365 is 4.
    if (y1 == 4) y1 = 3;
    n -= y1 * kDaysPerYear;
    // The fourth year of a block is a leap year, unless the block is the last of its century (y4
    // is 24) and the century is not the last of its cycle. 1900 has y100 = 2 and is refused; 2000
    // has y100 = 3 and passes.
    return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, n, y1 == 3 && (y4 != 24 || y100 == 3)};
}

// Whole milliseconds of value x scale, rounded half away from zero (the runtime's rule).
int64_t RoundedMillis(double value, double scale, double limit) {
    if (std::isnan(value)) OutOfRange("time amount is not a number");
    // The cast below cuts toward zero, so half a unit is added away from zero first: 2.5 becomes
    // 3, -2.5 becomes -3 and 0.4 becomes 0.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // This must come before the cast, because converting a double that does not fit an int64_t is
    // undefined.
    if (!(millis > -limit && millis < limit)) OutOfRange("time amount out of range");
    return static_cast<int64_t>(millis);
}

bool AddOverflows(int64_t a, int64_t b, int64_t& out) {
    return __builtin_add_overflow(a, b, &out);
}

std::string Digits(int64_t value, int minWidth) {
    // The width only pads: 7 at width 2 gives "07", while 123 at width 2 stays "123".
    return fmt::format("{:0{}d}", value, minWidth);
}

[[noreturn]] void BadPattern(std::string_view format, std::string_view what) {
    throw FormatError(fmt::format("invalid date-time pattern \"{}\": {}", format, what));
}

// A date-time pattern split into fields (letter and repeat count) and literal texts.
struct PatternToken {
    char letter = 0;  // 0 for a literal
    int count = 0;
    std::string literal;
};

// Expects i to be inside f. At index 0 of "yyyy-MM" the run is 4 long.
size_t RepeatCount(std::string_view f, size_t i) {
    size_t n = 1;
    while (i + n < f.size() && f[i + n] == f[i])
        ++n;
    return n;
}

// Quoted text starting at f[i] (the quote); returns the index after the closing quote.
size_t QuotedLiteral(std::string_view f, size_t i, std::string& out) {
    const char quote = f[i++];
    while (i < f.size()) {
        const char c = f[i++];
        if (c == quote) return i;
        // A backslash inside quotes takes the next character as it is, even the closing quote. One
        // at the very end leaves the loop and is reported as unterminated text.
        if (c == '\\') {
            if (i >= f.size()) break;
            out += f[i++];
        } else {
            out += c;
        }
    }
    BadPattern(f, "unterminated quoted text");
}

bool IsDateField(char c) {
    return std::string_view("yMdhHmsfF").find(c) != std::string_view::npos;
}

std::vector<PatternToken> TokenizeDatePattern(std::string_view f) {
    std::vector<PatternToken> tokens;
    // Neighbouring literal characters are joined into one token, so a parser compares them in one
    // step.
    auto literal = [&](std::string text) {
        if (!tokens.empty() && tokens.back().letter == 0)
            tokens.back().literal += text;
        else
            tokens.push_back({0, 0, std::move(text)});
    };
    size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        if (IsDateField(c)) {
            const size_t n = RepeatCount(f, i);
            tokens.push_back({c, static_cast<int>(n), {}});
            i += n;
        } else if (c == 'g' || c == 't' || c == 'z' || c == 'K') {
            // Refused instead of copied as text, so that a pattern relying on such a field fails
            // at once and does not print the bare letter.
            BadPattern(f, fmt::format("unsupported field '{}'", c));
        } else if (c == '\'' || c == '"') {
            std::string text;
            i = QuotedLiteral(f, i, text);
            literal(std::move(text));
        } else if (c == '%') {
            // The percent sign lets one field stand alone: "%d" is the day by itself, which "d"
            // cannot express because ToString refuses patterns of one character.
            if (i + 1 >= f.size() || f[i + 1] == '%') BadPattern(f, "'%' without a field");
            const char next = f[i + 1];
            if (IsDateField(next))
                tokens.push_back({next, 1, {}});
            else
                literal(std::string(1, next));
            i += 2;
        } else if (c == '\\') {
            if (i + 1 >= f.size()) BadPattern(f, "trailing '\\'");
            literal(std::string(1, f[i + 1]));
            i += 2;
        } else {
            literal(std::string(1, c));  // ':' and '/' are the invariant separators themselves
            ++i;
        }
    }
    return tokens;
}

void CheckCounts(std::string_view f, const PatternToken& t) {
    // A second has ten million ticks, so there are seven fraction digits. The limit also keeps the
    // exponent in Pow10(7 - count) from going negative.
    if ((t.letter == 'f' || t.letter == 'F') && t.count > 7) BadPattern(f, "more than 7 fraction digits");
    if ((t.letter == 'M' || t.letter == 'd') && t.count > 2)
        BadPattern(f, "month and day names are not supported");
    if (t.letter == 'y' && t.count > 9) BadPattern(f, "year field too long");
}

int64_t Pow10(int n) {
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Reads exactly `minDigits` to `maxDigits` decimal digits at text[pos].
std::optional<int32_t> ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits) {
    int32_t value = 0;
    int n = 0;
    // Takes as many digits as it may: with the pattern "Hm" the text "123" is read as hour 12 and
    // minute 3.
    while (n < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos++] - '0');
        ++n;
    }
    // pos has already moved past the digits read. The caller gives up on nullopt, so it is not put
    // back.
    if (n < minDigits) return std::nullopt;
    return value;
}

}  // namespace

// ---- TimeSpan ---------------------------------------------------------------

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) {
    // Widened before multiplying, as hours x 3600 can exceed 32 bits. The parts need not be in
    // their usual ranges: 0 hours and 90 minutes make an hour and a half, and parts of opposite
    // sign cancel out.
    const int64_t total = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    // Tested by division beforehand, because signed overflow in the multiplication would be
    // undefined.
    if (total > std::numeric_limits<int64_t>::max() / TicksPerSecond ||
        total < std::numeric_limits<int64_t>::min() / TicksPerSecond)
        OutOfRange("time span too long");
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    // Even the largest day count gives only about 1.9e17 milliseconds, so this sum fits. The step
    // to ticks, another factor of 10000, is the one that needs the check.
    const int64_t millis =
        (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 +
        milliseconds;
    if (millis > std::numeric_limits<int64_t>::max() / TicksPerMillisecond ||
        millis < std::numeric_limits<int64_t>::min() / TicksPerMillisecond)
        OutOfRange("time span too long");
    ticks_ = millis * TicksPerMillisecond;
}

namespace {
TimeSpan Interval(double value, double scale) {
    // The longest span in whole milliseconds whose ticks still fit, so the multiplication below
    // cannot overflow. Parts of a millisecond are rounded off before it.
    constexpr double limit =
        static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond);
    return TimeSpan(RoundedMillis(value, scale, limit) * TimeSpan::TicksPerMillisecond);
}
}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return Interval(days, 86400000.0);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return Interval(hours, 3600000.0);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Interval(minutes, 60000.0);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Interval(seconds, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Interval(milliseconds, 1.0);
}

TimeSpan TimeSpan::Duration() const {
    // The smallest int64_t has no positive counterpart, so negating it would overflow.
    if (ticks_ == std::numeric_limits<int64_t>::min()) OutOfRange("time span overflow");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t r;
    if (AddOverflows(ticks_, other.ticks_, r)) OutOfRange("time span overflow");
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t r;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) OutOfRange("time span overflow");
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator-() const {
    if (ticks_ == std::numeric_limits<int64_t>::min()) OutOfRange("time span overflow");
    return TimeSpan(-ticks_);
}

namespace {
// Magnitudes of the parts, as both the constant and the custom patterns write them.
struct SpanParts {
    int64_t days, hours, minutes, seconds, fraction;
};
SpanParts PartsOf(int64_t ticks) {
    // Division and remainder both cut toward zero, so a negative span gives two parts that can be
    // negated one by one: minus 36 hours becomes 1 day and 12 hours. This also works for the
    // smallest tick count, which could not be negated whole.
    int64_t day = ticks / TimeSpan::TicksPerDay;
    int64_t time = ticks % TimeSpan::TicksPerDay;
    if (ticks < 0) {
        day = -day;
        time = -time;
    }
    return {day, time / TimeSpan::TicksPerHour % 24, time / TimeSpan::TicksPerMinute % 60,
            time / TimeSpan::TicksPerSecond % 60, time % TimeSpan::TicksPerSecond};
}
}  // namespace

std::string TimeSpan::ToString() const {
    const SpanParts p = PartsOf(ticks_);
    // The parts carry no sign, so it is written here: minus 36 hours reads "-1.12:00:00". Days and
    // fraction appear only when they are not zero.
    std::string out = ticks_ < 0 ? "-" : "";
    if (p.days != 0) out += std::to_string(p.days) + ".";
    out += fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
    if (p.fraction != 0) out += fmt::format(".{:07}", p.fraction);
    return out;
}

namespace {
[[noreturn]] void BadSpanPattern(std::string_view f, std::string_view what) {
    throw FormatError(fmt::format("invalid time-span pattern \"{}\": {}", f, what));
}

std::string FormatSpanCustom(const SpanParts& p, std::string_view f) {
    std::string out;
    size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        size_t n = 1;
        switch (c) {
            case 'd':
                n = RepeatCount(f, i);
                // The longest span is 10675199 days, which is eight digits.
                if (n > 8) BadSpanPattern(f, "more than 8 day digits");
                out += Digits(p.days, static_cast<int>(n));
                break;
            case 'h':
            case 'm':
            case 's': {
                n = RepeatCount(f, i);
                if (n > 2) BadSpanPattern(f, "field repeated more than twice");
                const int64_t v = c == 'h' ? p.hours : (c == 'm' ? p.minutes : p.seconds);
                out += Digits(v, static_cast<int>(n));
                break;
            }
            case 'f':
            case 'F': {
                n = RepeatCount(f, i);
                if (n > 7) BadSpanPattern(f, "more than 7 fraction digits");
                // Extra digits are cut off, not rounded: a fraction of 1299999 ticks under "ff"
                // gives 12.
                int64_t v = p.fraction / Pow10(7 - static_cast<int>(n));
                int digits = static_cast<int>(n);
                // 'F' also drops zeros at the end: half a second under "FFF" goes from 500 to 5,
                // and a zero fraction writes nothing.
                if (c == 'F')
                    while (digits > 0 && v % 10 == 0) {
                        v /= 10;
                        --digits;
                    }
                if (digits > 0) out += Digits(v, digits);
                break;
            }
            case '\'':
            case '"':
                // QuotedLiteral returns the index after the quote; the loop wants the number of
                // characters used.
                n = QuotedLiteral(f, i, out) - i;
                break;
            case '\\':
                if (i + 1 >= f.size()) BadSpanPattern(f, "trailing '\\'");
                out += f[i + 1];
                n = 2;
                break;
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%') BadSpanPattern(f, "'%' without a field");
                // The inner call sees a single character, so just one field letter can follow. A
                // quote, a backslash or plain text there is refused.
                out += FormatSpanCustom(p, f.substr(i + 1, 1));
                n = 2;
                break;
            default:
                // Unlike in date patterns, separators are not taken literally: "hh:mm" throws,
                // "hh':'mm" is accepted.
                BadSpanPattern(f, fmt::format("literal '{}' must be quoted or escaped", c));
        }
        i += n;
    }
    return out;
}
}  // namespace

std::string TimeSpan::ToString(std::string_view f) const {
    if (f.empty() || f == "c" || f == "t" || f == "T") return ToString();
    // PartsOf drops the sign and no custom field writes it, so minus ninety seconds under
    // "mm':'ss" reads "01:30".
    return FormatSpanCustom(PartsOf(ticks_), f);
}

// ---- DateTime ---------------------------------------------------------------

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    // Other methods rely on this range, for instance when SplitDays narrows the day number to 32
    // bits.
    if (ticks < 0 || ticks > MaxTicks) OutOfRange("ticks out of the date-time range");
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    // The delegated constructor has set a whole second. Up to 999 milliseconds stay inside that
    // second, so the total needs no further range check.
    if (millisecond < 0 || millisecond > 999) OutOfRange("millisecond must be 0 to 999");
    ticks_ += int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() {
    return CurrentClock().Now();
}
DateTime DateTime::UtcNow() {
    return CurrentClock().UtcNow();
}
DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int32_t year) {
    CheckYear(year);
    return Leap(year);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    CheckYear(year);
    if (month < 1 || month > 12) OutOfRange("month must be 1 to 12");
    const auto& days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    // Checked before the multiplication, which could overflow for a large argument.
    if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) OutOfRange("Unix seconds out of range");
    return DateTime(seconds * TimeSpan::TicksPerSecond + UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    // The extra 999 admits the milliseconds of the last second of 9999.
    if (milliseconds < kMinUnixSeconds * 1000 || milliseconds > kMaxUnixSeconds * 1000 + 999)
        OutOfRange("Unix milliseconds out of range");
    return DateTime(milliseconds * TimeSpan::TicksPerMillisecond + UnixEpochTicks, DateTimeKind::Utc);
}

void DateTime::GetDate(int32_t& year, int32_t& month, int32_t& day) const {
    const YearDay yd = SplitDays(ticks_);
    const auto& days = yd.leap ? kDaysToMonth366 : kDaysToMonth365;
    // Months have at most 31 days, so dividing by 32 gives a month that is never too late, and the
    // loop only steps forward. In a common year day 59 starts at month 2; 59 >= days[2] moves it
    // to 3, and the day is 59 - 59 + 1, March 1.
    int32_t m = (yd.dayOfYear >> 5) + 1;
    while (yd.dayOfYear >= days[m])
        ++m;
    year = yd.year;
    month = m;
    day = yd.dayOfYear - days[m - 1] + 1;
}

int32_t DateTime::Year() const {
    return SplitDays(ticks_).year;
}
int32_t DateTime::Month() const {
    int32_t y, m, d;
    GetDate(y, m, d);
    return m;
}
int32_t DateTime::Day() const {
    int32_t y, m, d;
    GetDate(y, m, d);
    return d;
}
int32_t DateTime::DayOfYear() const {
    return SplitDays(ticks_).dayOfYear + 1;
}

// The cast needs an enum that counts from Sunday as 0. Day 0 gives (0 + 1) % 7 = 1.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t r;
    // Overflow is tested first, since a wrapped sum could fall back into the valid range.
    if (AddOverflows(ticks_, ticks, r) || r < 0 || r > MaxTicks) OutOfRange("date-time out of range");
    return DateTime(r, kind_);
}

DateTime DateTime::AddMilliseconds(double v) const {
    // kMaxMillis spans the whole calendar, so a larger amount could not give a valid date, and any
    // smaller one fits an int64_t once turned into ticks.
    return AddTicks(RoundedMillis(v, 1.0, kMaxMillis) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double v) const {
    return AddTicks(RoundedMillis(v, 1000.0, kMaxMillis) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double v) const {
    return AddTicks(RoundedMillis(v, 60000.0, kMaxMillis) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double v) const {
    return AddTicks(RoundedMillis(v, 3600000.0, kMaxMillis) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double v) const {
    return AddTicks(RoundedMillis(v, 86400000.0, kMaxMillis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int32_t months) const {
    if (months < -120000 || months > 120000) OutOfRange("months out of range");
    int32_t y, m, d;
    GetDate(y, m, d);
    // A month index from 0, counted from January of year y; it may be negative or run past 11.
    const int32_t i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // The remainder of a negative number is not positive, hence the shifted forms. March 2024
        // minus 5 months: i = -3, month 12 + (-2) = 10, year change -14 / 12 = -1, so October
        // 2023.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) OutOfRange("date-time out of range");
    // A day the new month lacks becomes its last day: January 31, 2024 plus one month is February
    // 29. Going back a month from there gives January 29, so the step cannot be undone.
    d = std::min(d, DaysInMonth(y, m));
    return DateTime(DateToTicks(y, m, d) + TimeTicks(), kind_);
}

DateTime DateTime::AddYears(int32_t years) const {
    // The bound keeps years x 12 from overflowing. February 29 plus one year becomes February 28,
    // through the day limit in AddMonths.
    if (years < -10000 || years > 10000) OutOfRange("years out of range");
    return AddMonths(years * 12);
}

namespace {
int64_t ClampTicks(int64_t t) {
    // Conversions between local and universal time stop at the ends of the calendar, where the Add
    // methods would throw.
    return std::clamp<int64_t>(t, 0, DateTime::MaxTicks);
}
}  // namespace

DateTime DateTime::ToUniversalTime() const {
    // Local and unspecified values both go on from here and are read as local time.
    if (kind_ == DateTimeKind::Utc) return *this;
    const Clock& clock = CurrentClock();
    // The offset belongs to the universal instant; guess it from the local reading, then refine.
    int64_t utc = ClampTicks(ticks_ - clock.UtcOffset(DateTime(ticks_, DateTimeKind::Utc)).Ticks());
    // The second pass matters near a change of offset. If a zone goes from +1 to +2 hours at 01:00
    // universal time, local 01:30 first takes +2 and lands on 23:30 the day before; the offset
    // there is +1, which gives the right 00:30.
    utc = ClampTicks(ticks_ - clock.UtcOffset(DateTime(utc, DateTimeKind::Utc)).Ticks());
    return DateTime(utc, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // An unspecified value is treated as universal here, the opposite of ToUniversalTime.
    if (kind_ == DateTimeKind::Local) return *this;
    const TimeSpan offset = CurrentClock().UtcOffset(DateTime(ticks_, DateTimeKind::Utc));
    return DateTime(ClampTicks(ticks_ + offset.Ticks()), DateTimeKind::Local);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    // Each count is divided before subtracting, so times before 1970 round down: half a second
    // before the epoch gives -1, where dividing the difference would give 0.
    return ToUniversalTime().Ticks() / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    return ToUniversalTime().Ticks() / TimeSpan::TicksPerMillisecond -
           UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    if (format.size() == 1) BadPattern(format, "standard date-time formats are not supported");
    int32_t year, month, day;
    GetDate(year, month, day);
    const int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    std::string out;
    for (const PatternToken& t : TokenizeDatePattern(format)) {
        CheckCounts(format, t);
        // Further repeats add no width: "HHH" prints the same as "HH".
        const int width = std::min(t.count, 2);
        switch (t.letter) {
            case 0:
                out += t.literal;
                break;
            case 'y':
                // For 2024, "yy" gives 24, "yyy" gives 2024 and "yyyyy" gives 02024. For 2005, "y"
                // gives 5.
                out += t.count <= 2 ? Digits(year % 100, t.count) : Digits(year, t.count);
                break;
            case 'M':
                out += Digits(month, width);
                break;
            case 'd':
                out += Digits(day, width);
                break;
            case 'H':
                out += Digits(Hour(), width);
                break;
            case 'h':
                // On the 12-hour clock hour 0 and hour 12 both read 12, and hour 13 reads 1.
                out += Digits(Hour() % 12 == 0 ? 12 : Hour() % 12, width);
                break;
            case 'm':
                out += Digits(Minute(), width);
                break;
            case 's':
                out += Digits(Second(), width);
                break;
            case 'f':
            case 'F': {
                int64_t v = fraction / Pow10(7 - t.count);
                int digits = t.count;
                // Under "ss.FFF" a time of 5.5 seconds reads "05.5" and exactly 5 seconds reads
                // "05".
                if (t.letter == 'F') {
                    while (digits > 0 && v % 10 == 0) {
                        v /= 10;
                        --digits;
                    }
                    // An empty F field takes the decimal point before it along.
                    if (digits == 0 && !out.empty() && out.back() == '.') out.pop_back();
                }
                if (digits > 0) out += Digits(v, digits);
                break;
            }
        }
    }
    return out;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                DateTimeKind kind) {
    // A bad pattern throws, while text that does not fit the pattern gives nullopt.
    if (format.size() < 2) BadPattern(format, "standard date-time formats are not supported");
    // A part the pattern does not name keeps its start value, so "HH:mm" alone gives a time on
    // 0001-01-01. When a field is repeated, the last one counts.
    int32_t year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    size_t pos = 0;
    for (const PatternToken& t : TokenizeDatePattern(format)) {
        CheckCounts(format, t);
        if (t.letter == 0) {
            // pos moves only over characters that matched, so it cannot pass the end and substr
            // cannot throw. Text that is too short compares as different.
            if (text.substr(pos, t.literal.size()) != t.literal) return std::nullopt;
            pos += t.literal.size();
            continue;
        }
        // One letter reads one or two digits, two letters exactly two, as the runtime does.
        const int minDigits = t.count == 1 ? 1 : t.count;
        const int maxDigits = t.count == 1 ? 2 : t.count;
        std::optional<int32_t> v;
        switch (t.letter) {
            case 'y':
                if (t.count != 4) BadPattern(format, "only four-digit years can be read");
                v = ReadDigits(text, pos, 4, 4);
                if (v) year = *v;
                break;
            case 'M':
                v = ReadDigits(text, pos, minDigits, maxDigits);
                if (v) month = *v;
                break;
            case 'd':
                v = ReadDigits(text, pos, minDigits, maxDigits);
                if (v) day = *v;
                break;
            case 'H':
                v = ReadDigits(text, pos, minDigits, maxDigits);
                if (v) hour = *v;
                break;
            case 'm':
                v = ReadDigits(text, pos, minDigits, maxDigits);
                if (v) minute = *v;
                break;
            case 's':
                v = ReadDigits(text, pos, minDigits, maxDigits);
                if (v) second = *v;
                break;
            case 'f':
                v = ReadDigits(text, pos, t.count, t.count);
                // Scales the digits to ticks: "5" under "f" becomes 5 x 1000000, half a second.
                if (v) fraction = *v * Pow10(7 - t.count);
                break;
            default:
                // Just 'h' and 'F' arrive here: they can be written but not read.
                BadPattern(format, fmt::format("field '{}' cannot be read", t.letter));
        }
        if (!v) return std::nullopt;
    }
    // The whole text must be used up; even one space at the end is refused.
    if (pos != text.size()) return std::nullopt;
    // The constructor does the range checks: February 30 or hour 24 throws and becomes nullopt.
    // The fraction is under a second, so adding it cannot leave the range.
    try {
        return DateTime(DateTime(year, month, day, hour, minute, second).Ticks() + fraction, kind);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// ---- Calendar weeks -----------------------------------------------------------

int32_t WeekOfYear(DateTime date, DayOfWeek firstDayOfWeek) {
    const int32_t dayOfYear = date.DayOfYear() - 1;
    // The weekday of January 1, possibly negative; the 14 added below makes up for that. For
    // Sunday 2024-01-07 this is 0 - 6 = -6. With weeks from Sunday the offset is 8 % 7 = 1, and (6
    // + 1) / 7 + 1 gives week 2. Week 1 starts on January 1, however short it is.
    const int32_t jan1 = static_cast<int32_t>(date.DayOfWeek()) - dayOfYear % 7;
    const int32_t offset = (jan1 - static_cast<int32_t>(firstDayOfWeek) + 14) % 7;
    return (dayOfYear + offset) / 7 + 1;
}

namespace {
int32_t IsoWeeksInYear(int32_t year) {
    // Gives the weekday of December 31, with Sunday as 0. A year has 53 weeks when it ends on a
    // Thursday, or when the year before ended on a Wednesday so that it starts on one. For 2020 it
    // is 2510 % 7 = 4, so 53.
    auto p = [](int32_t y) { return (y + y / 4 - y / 100 + y / 400) % 7; };
    return p(year) == 4 || p(year - 1) == 3 ? 53 : 52;
}
// Week number before the year-boundary corrections (may be 0 or 53 of the neighbouring year).
int32_t RawIsoWeek(DateTime date) {
    const int32_t dow = static_cast<int32_t>(date.DayOfWeek());
    // ISO weeks run from Monday to Sunday, so Sunday counts as 7, not 0.
    const int32_t isoDay = dow == 0 ? 7 : dow;
    return (date.DayOfYear() - isoDay + 10) / 7;
}
}  // namespace

int32_t IsoWeekOfYear(DateTime date) {
    const int32_t week = RawIsoWeek(date);
    // Friday 2021-01-01 gives (1 - 5 + 10) / 7 = 0, so it belongs to the last week of 2020, week
    // 53.
    if (week < 1) return IsoWeeksInYear(date.Year() - 1);
    // Monday 2024-12-30 gives (365 - 1 + 10) / 7 = 53, but 2024 has 52 weeks, so it is in week 1
    // of 2025.
    if (week > IsoWeeksInYear(date.Year())) return 1;
    return week;
}

// The year that goes with IsoWeekOfYear; both apply the same two corrections and must stay in
// step. 2021-01-01 gives 2020, and 2024-12-30 gives 2025.
int32_t IsoWeekYear(DateTime date) {
    const int32_t week = RawIsoWeek(date);
    if (week < 1) return date.Year() - 1;
    if (week > IsoWeeksInYear(date.Year())) return date.Year() + 1;
    return date.Year();
}

DateTime StartOfWeek(DateTime date, DayOfWeek firstDayOfWeek) {
    // The added 7 keeps the remainder from going negative: a Sunday in a week from Monday gives (0
    // - 1 + 7) % 7 = 6 days back.
    const int32_t back =
        (static_cast<int32_t>(date.DayOfWeek()) - static_cast<int32_t>(firstDayOfWeek) + 7) % 7;
    // Throws when the week would start before 0001-01-01.
    return date.Date().AddTicks(-back * TimeSpan::TicksPerDay);
}

}  // namespace engine
