/*
 * Covers random draws, time and duration texts, date tests, number parsing, colours, paths, curves
 * and the removal of scene objects. Nothing is stored between calls; the draws advance the
 * engine's shared generator, so their order shapes the sequence of results. The text-to-integer
 * functions end in ParseInt, which throws on malformed input, and they differ mainly in how they
 * treat empty text. Clean-up goes through the Destroy overloads, which stop tweens before the
 * engine is asked to remove anything.
 */
#include "core/CSUtils.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Split.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tweens.h"

namespace {

// The blanks are listed by hand, so the result does not depend on the C locale and a negative char
// simply counts as not blank.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Parses each part; an empty part gives 0.
std::vector<int32_t> ParseParts(const std::vector<std::string>& parts) {
    std::vector<int32_t> values;
    values.reserve(parts.size());
    // A part made of blanks is not empty, so it reaches ParseInt and throws: parts "1", "", "2"
    // give 1, 0, 2, but "1", " ", "2" fail.
    for (const auto& part : parts)
        values.push_back(part.empty() ? 0 : CSUtils::ParseInt(part));
    return values;
}

// -1 marks a character that is no hexadecimal digit; callers must test for it before combining
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two characters without a bounds check, so the caller must know that at + 1 lies inside the
// text; ColorFromHex does so by length. "80" gives 8 * 16 + 0 = 128, about 0.502.
float HexChannel(const std::string& hex, size_t at) {
    const int hi = HexDigit(hex[at]);
    const int lo = HexDigit(hex[at + 1]);
    if (hi < 0 || lo < 0) throw FormatException("Could not find any recognizable digits.");
    return static_cast<float>(hi * 16 + lo) / 255.0f;
}

}  // namespace

// ---- random draws ------------------------------------------------------------------------------

int32_t CSUtils::RandomInt(int32_t min, int32_t max) {
    // Widening to 64 bits keeps min - 1 from overflowing when min is the lowest int32_t.
    if (static_cast<int64_t>(max) < static_cast<int64_t>(min) - 1)
        throw std::out_of_range("RandomInt: max is lower than min - 1");
    // The generator is asked for [min, max + 1); at the top of the range that wraps, as it did.
    const auto maxExclusive = static_cast<int32_t>(static_cast<uint32_t>(max) + 1u);
    // RandomInt(1, 6) asks for Range(1, 7), because the upper bound of the generator is exclusive.
    return engine::SharedRandom().Range(min, maxExclusive);
}

float CSUtils::RandomFloat(float min, float max) {
    float u = static_cast<float>(engine::SharedRandom().NextDouble());
    // A double just below 1 narrows to 1.0f; keep u below 1 so the result stays below max.
    if (u >= 1.0f) u = std::nextafter(1.0f, 0.0f);
    return min + (max - min) * u;
}

// Works in double throughout, so the narrowing that RandomFloat has to correct does not arise
// here.
double CSUtils::randomFloat(double min, double max) {
    return min + (max - min) * engine::SharedRandom().NextDouble();
}

// ---- timestamps --------------------------------------------------------------------------------

int64_t CSUtils::GetSecondTimestamp() {
    return GetSecondTimestamp(engine::DateTime::Now());
}

int64_t CSUtils::GetSecondTimestamp(engine::DateTime dateTime) {
    const int64_t ticks = dateTime.ToUniversalTime().Ticks() - engine::DateTime::UnixEpochTicks;
    constexpr int64_t perSecond = engine::TimeSpan::TicksPerSecond;
    // Division truncates towards zero, so times before 1970 leave a negative rest. The correction
    // below turns that into a floor: -1.5 s first gives -1 and -0.5 s, then -2 and 0.5 s.
    int64_t seconds = ticks / perSecond;
    int64_t rest = ticks % perSecond;
    if (rest < 0) {
        rest += perSecond;
        --seconds;
    }
    // With the rest now between 0 and one second, an exact half goes to the even neighbour: 2.5 s
    // stays 2, 3.5 s becomes 4. Doubling the rest keeps the test in integers.
    if (2 * rest > perSecond || (2 * rest == perSecond && seconds % 2 != 0)) ++seconds;
    return seconds;
}

int64_t CSUtils::GetTimestamp() {
    const int64_t ticks =
        engine::DateTime::Now().ToUniversalTime().Ticks() - engine::DateTime::UnixEpochTicks;
    // Truncation means this value divided by 1000 can be one less than GetSecondTimestamp: 1.7 s
    // gives 1700 here but 2 there.
    return ticks / engine::TimeSpan::TicksPerMillisecond;
}

// ---- duration and clock texts --------------------------------------------------------------------

std::string CSUtils::ChangeSecondsToMinutes(int32_t seconds) {
    // Minutes are not wrapped at 60: 3725 gives "62:05".
    return engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

std::string CSUtils::ChangeSecondsToHourMinutes(int32_t seconds) {
    // 3725 splits into 1 hour, 125 / 60 = 2 minutes and 5 seconds, "01:02:05". Hours are not
    // wrapped at 24; AutoChangeSecondsFormat switches to the day form before that matters.
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string CSUtils::ChangeSecondsToDayHourMinutes(int32_t seconds) {
    // 172799 is one second short of two days, so the plural starts exactly where seconds / 86400
    // reaches 2.
    const char* word = seconds > 172799 ? "days" : "day";
    return engine::Format("{0:D} {1:S} {2:D2}:{3:D2}:{4:D2}", seconds / 86400, word, seconds % 86400 / 3600,
                          seconds % 3600 / 60, seconds % 60);
}

std::string CSUtils::AutoChangeSecondsFormat(int32_t seconds) {
    // Zero and negative durations stop here, so the divisions in the other forms get positive
    // values from this function.
    if (seconds < 1) return "00:00";
    if (seconds > 86399) return ChangeSecondsToDayHourMinutes(seconds);
    // The limits meet without a gap: 3599 gives "59:59", 3600 gives "01:00:00" and 86400 gives "1
    // day 00:00:00".
    if (seconds < 3600) return ChangeSecondsToMinutes(seconds);
    return ChangeSecondsToHourMinutes(seconds);
}

std::string CSUtils::ChangeMinuteToMinutes(float minutes) {
    // Rounding up keeps a started second visible: 0.01 minutes is 0.6 s and shows "00:01", not
    // "00:00".
    return AutoChangeSecondsFormat(engine::math::CeilToInt(minutes * 60.0f));
}

std::string CSUtils::IntToTwoLengthString(int32_t num) {
    std::string text = num > 9 ? std::string() : std::string("0");
    text.append(std::to_string(num));
    return text;
}

std::string CSUtils::GetCurTimeStr() {
    // The clock is read once, so the fields belong to the same instant even when a second or a day
    // is just ending.
    const engine::DateTime now = engine::DateTime::Now();
    return engine::Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", now.Year(), now.Month(), now.Day(),
                          now.Hour(), now.Minute(), now.Second());
}

std::string CSUtils::GetNowTimeToString() {
    return engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss");
}

std::string CSUtils::TimeToString(engine::TimeSpan span) {
    // C++ turns each double backslash into one, so the formatter receives hh\:mm\:ss.
    return span.ToString("hh\\:mm\\:ss");
}

std::string CSUtils::TimeToString(engine::DateTime dateTime) {
    return dateTime.ToString("yyyy/MM/dd hh\\:mm\\:ss");
}

// ---- date tests --------------------------------------------------------------------------------

int32_t CSUtils::GetWeekOfYear(engine::DateTime dateTime) {
    return engine::WeekOfYear(dateTime, engine::DayOfWeek::Monday);
}

bool CSUtils::IsInSameDay(engine::DateTime firstDate, engine::DateTime secondDate) {
    return firstDate.Date() == secondDate.Date();
}

bool CSUtils::IsInSameWeek(engine::DateTime dt1, engine::DateTime dt2) {
    if (IsInSameDay(dt1, dt2)) return true;
    // Compare the Mondays that start the two weeks: the week numbers alone would match week 10 of
    // two different years and split the week that spans New Year.
    return engine::StartOfWeek(dt1, engine::DayOfWeek::Monday) ==
           engine::StartOfWeek(dt2, engine::DayOfWeek::Monday);
}

bool CSUtils::IsThisWeek(engine::DateTime date) {
    return IsInSameWeek(date, engine::DateTime::Today());
}

bool CSUtils::IsLastWeek(engine::DateTime date) {
    // Moving the date seven days forward reduces the question to "this week", which also holds
    // across a year end.
    return IsInSameWeek(date.AddDays(7), engine::DateTime::Today());
}

// ---- text-to-number conversions ------------------------------------------------------------------

int32_t CSUtils::ParseInt(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == '-' || text[begin] == '+')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // Catches empty text, blanks alone and a lone sign; without it "-" would pass the loop
    // untouched and give 0.
    if (begin == end) throw FormatException("Input string was not in a correct format.");
    int64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw FormatException("Input string was not in a correct format.");
        value = value * 10 + (c - '0');
        // Checking after each digit keeps value small enough that the 64-bit arithmetic cannot
        // overflow, however long the text is. One above the maximum is let through because
        // 2147483648 is valid behind a minus sign.
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1)
            throw std::out_of_range("Value was either too large or too small for an Int32.");
    }
    if (negative) value = -value;
    // Rejects 2147483648 without a minus sign, while -2147483648 passes.
    if (value > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("Value was either too large or too small for an Int32.");
    return static_cast<int32_t>(value);
}

std::vector<int32_t> CSUtils::Str2IntArray(const std::string& str, char delimiter) {
    // Str2IntList lacks this early return: there an empty text goes on to Split, and a single
    // empty part would come back as one 0 instead of an empty list.
    if (str.empty()) return {};
    return ParseParts(engine::Split(str, delimiter));
}

std::vector<int32_t> CSUtils::Str2IntList(const std::string& str, char delimiter) {
    return ParseParts(engine::Split(str, delimiter));
}

int32_t CSUtils::Str2Int(const std::string& str) {
    // Only a truly empty text counts as 0; a text of blanks goes to ParseInt and throws.
    if (str.empty()) return 0;
    return ParseInt(str);
}

std::vector<std::string> CSUtils::Str2StringArray(const std::string& str, char delimiter) {
    return engine::Split(str, delimiter);
}

std::optional<std::vector<std::string>> CSUtils::StringToStringArray(const std::string& data) {
    auto parts = engine::Split(data, ',');
    // A single empty part means there was nothing to split; nullopt lets the caller tell that from
    // a real list.
    if (parts.size() == 1 && parts[0].empty()) return std::nullopt;
    return parts;
}

std::optional<engine::HashSet<int32_t>> CSUtils::StringToIntHashSet(const std::string& data) {
    const auto parts = engine::Split(data, ',');
    if (parts.size() == 1 && parts[0].empty()) return std::nullopt;
    engine::HashSet<int32_t> set;
    // The parts skip ParseParts, so an empty one among several throws FormatException instead of
    // counting as 0. Repeated numbers collapse into one entry.
    for (const auto& part : parts)
        set.Add(ParseInt(part));
    return set;
}

std::optional<std::vector<int32_t>> CSUtils::StringToIntArray(const std::string& data) {
    const auto parts = engine::Split(data, ',');
    if (parts.size() == 1 && parts[0].empty()) return std::nullopt;
    std::vector<int32_t> values;
    // As strict as StringToIntHashSet about empty parts, but order and repeats are kept.
    for (const auto& part : parts)
        values.push_back(ParseInt(part));
    return values;
}

// ---- colours -----------------------------------------------------------------------------------

std::string CSUtils::ColorToHex(const engine::Color& color) {
    using engine::math::RoundToInt;
    // Rounding rather than truncating lets a colour read by ColorFromHex return to the same
    // digits. Channels must lie in 0 to 1 to fill exactly two digits each.
    return engine::Format("{0:X2}{1:X2}{2:X2}{3:X2}", RoundToInt(color.r * 255.0f),
                          RoundToInt(color.g * 255.0f), RoundToInt(color.b * 255.0f),
                          RoundToInt(color.a * 255.0f));
}

engine::Color CSUtils::ColorFromHex(const std::string& hex) {
    // The length test protects the fixed-position reads below. A leading '#' is not skipped:
    // "#FF0000" has seven characters and so gives opaque black.
    if (hex.size() != 6 && hex.size() != 8) return engine::Color{0, 0, 0, 1};
    engine::Color color{HexChannel(hex, 0), HexChannel(hex, 2), HexChannel(hex, 4), 1.0f};
    if (hex.size() == 8) color.a = HexChannel(hex, 6);
    return color;
}

// ---- other -------------------------------------------------------------------------------------

int32_t CSUtils::PowerOfTwo(int32_t num) {
    // num & (num - 1) clears the lowest set bit, so a remainder means more than one bit was set:
    // 12 & 11 = 8 gives 0. The input 1 also gives 0, so 0 cannot be read as an exponent.
    if (num <= 1 || (num & (num - 1)) != 0) return 0;
    int32_t k = 0;
    // Each halving adds one to the exponent: 8, 4, 2, 1 gives 3.
    while (num > 1) {
        num >>= 1;
        ++k;
    }
    return k;
}

std::string CSUtils::PathToFileName(const std::string& path) {
    // Backslashes are unified first so that one search finds the last separator of either kind.
    // The extension stays, and a path ending in a separator gives an empty name.
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    const size_t slash = p.rfind('/');
    if (slash == std::string::npos) return p;
    return p.substr(slash + 1);
}

std::string CSUtils::PathToFileNameToLower(const std::string& path) {
    std::string name = PathToFileName(path);
    // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters pass through intact.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

std::string CSUtils::GetStreamingAssets() {
    return HOSPITAL_ASSET_DIR;
}

std::vector<engine::Vector3> CSUtils::GetBeizerList(const engine::Vector3& startPoint,
                                                    const engine::Vector3& controlPoint,
                                                    const engine::Vector3& endPoint, int32_t segmentNum) {
    std::vector<engine::Vector3> points;
    // Also keeps a negative count from turning into a huge size_t in reserve.
    if (segmentNum <= 0) return points;
    points.reserve(static_cast<size_t>(segmentNum));
    for (int32_t i = 1; i <= segmentNum; ++i) {
        // Computing t from i, not by adding up a step, makes the last t exactly 1, so the list
        // ends on endPoint without drift. Four segments give 0.25, 0.5, 0.75 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return points;
}

engine::Vector3 CSUtils::CalculateCubicBezierPoint(float t, const engine::Vector3& p0,
                                                   const engine::Vector3& p1, const engine::Vector3& p2) {
    const float u = 1 - t;
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

// ---- scene-object clean-up -----------------------------------------------------------------------

void CSUtils::KillAllTween(const engine::Transform* transform) {
    // A non-null pointer may still refer to an object that has been destroyed, hence the Alive
    // test beside the null test.
    if (transform && transform->Alive()) engine::tweens::KillTweensInChildren(*transform);
}

void CSUtils::KillAllTween(const engine::GameObject* obj) {
    if (obj && obj->Alive()) KillAllTween(&obj->transform());
}

void CSUtils::Destroy(engine::GameObject* obj) {
    if (!obj || !obj->Alive()) return;
    // Tweens must stop first: destruction is deferred, and until then they could go on changing
    // the object.
    KillAllTween(obj);
    engine::Destroy(obj);
}

void CSUtils::Destroy(engine::Component* component) {
    if (!component || !component->Alive()) return;
    // Only a Transform leads to its tweens being killed; another kind of component is removed
    // without touching the tweens of its object.
    if (const auto* transform = dynamic_cast<const engine::Transform*>(component)) KillAllTween(transform);
    engine::Destroy(component);
}

void CSUtils::ClearAllChild(engine::Transform* transform) {
    if (!transform || !transform->Alive()) return;
    // A copy is needed because SetParent changes the child list that would otherwise be iterated.
    const std::vector<engine::Transform*> children = transform->children();
    for (engine::Transform* child : children)
        Destroy(&child->gameObject());
    // Detaching empties the parent at once instead of when the deferred destruction happens. The
    // pointers are still usable here only because of that deferral.
    for (engine::Transform* child : children)
        child->SetParent(nullptr);
}

engine::Transform* CSUtils::FindChild(const engine::Transform* transform, std::string_view childPath) {
    if (!transform) return nullptr;
    // The whole path is tried from this node before any descent, so a match here wins over a
    // deeper one. In the recursion the path starts afresh at each descendant.
    if (engine::Transform* found = transform->Find(childPath)) return found;
    for (const engine::Transform* child : transform->children())
        if (engine::Transform* found = FindChild(child, childPath)) return found;
    return nullptr;
}
