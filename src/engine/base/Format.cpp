/*
 * Turns values into text under short specifiers such as "F2" or "X8", and expands composite format
 * strings such as "{0,-6:N1}". Expansion scans the string once, and each item sends its argument
 * through FormatValue, which picks a formatter by the type the value holds. The G, F and N layouts
 * for integers and floats share one route: the number becomes a Decimal, is rounded where the
 * layout needs it, and is then laid out by General or Fixed. D and X work on the integer itself.
 * Malformed input raises FormatError, which TryFormat alone converts into an empty result.
 */
#include "engine/base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {
namespace {

constexpr int kMaxPrecision = 99;
// Both this limit and the width limit are exclusive, so 999999 is the largest number accepted.
// Number tests them after each digit, which also keeps its int from overflowing.
constexpr int kMaxIndex = 1000000;
constexpr int kMaxWidth = 1000000;
constexpr int kDefaultDecimals = 2;  // invariant culture's NumberDecimalDigits

// A standard specifier: a letter and an optional precision (-1 when absent).
struct Specifier {
    char kind = 'G';
    int precision = -1;
};

// An empty specifier yields the defaults, so it behaves as a plain 'G'. The length test allows at
// most two precision digits, and the case of the letter is kept because it decides the case of hex
// digits and of the exponent mark. Whether the letter suits the value is left to the caller.
Specifier ParseSpecifier(std::string_view s) {
    if (s.empty()) return {};
    const char c = s[0];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter || s.size() > 3) throw FormatError(fmt::format("unsupported format specifier \"{}\"", s));
    int precision = -1;
    if (s.size() > 1) {
        precision = 0;
        for (const char d : s.substr(1)) {
            if (d < '0' || d > '9') throw FormatError(fmt::format("unsupported format specifier \"{}\"", s));
            precision = precision * 10 + (d - '0');
        }
    }
    if (precision > kMaxPrecision) throw FormatError(fmt::format("format precision too large in \"{}\"", s));
    return {c, precision};
}

// Being noreturn, it can end the switches of FormatInteger and FormatEnum without a return value
// after it.
[[noreturn]] void BadSpecifier(std::string_view s, std::string_view what) {
    throw FormatError(fmt::format("format specifier \"{}\" is not valid for {}", s, what));
}

// A decimal number: 0.digits x 10^scale; no leading or trailing zeros in `digits`, empty for zero.
struct Decimal {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

// Each leading zero removed lowers the scale by one, while trailing zeros go without touching it
// because the digits sit after the point. For example "005" with scale 1 becomes "5" with scale
// -1, still 0.05. Zero ends with no digits and scale 0, which General and Fixed print as "0".
void Normalize(Decimal& d) {
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

Decimal FromInteger(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negating in unsigned arithmetic gives the right magnitude even for the lowest int64_t, whose
    // positive counterpart does not fit the signed type.
    const uint64_t mag = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    d.digits = std::to_string(mag);
    // All digits stand before the point, so the scale is their count: 1200 starts as "1200" with
    // scale 4 and is normalized to "12" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    Normalize(d);
    return d;
}

// Parses to_chars output: "-123.450", "1.25e+05", "0".
Decimal FromCharsText(std::string_view text) {
    Decimal d;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    int exponent = 0;
    if (const size_t e = text.find('e'); e != std::string_view::npos) {
        // The exponent is copied into a std::string because atoi needs a terminated text; it
        // accepts the leading '+' or '-'.
        exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
        text = text.substr(0, e);
    }
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    d.digits = std::string(whole);
    if (point != std::string_view::npos) d.digits += text.substr(point + 1);
    // The point belongs after the whole digits and then moves by the exponent: "1.25e+05" gives
    // digits "125" and scale 1 + 5 = 6, that is 125000.
    d.scale = static_cast<int>(whole.size()) + exponent;
    Normalize(d);
    return d;
}

// Without a precision, to_chars writes the shortest digits that read back as the same value; with
// one, it rounds from the exact binary value, so the result needs no RoundDigits afterwards. As an
// example, the double 2.675 lies slightly below its decimal spelling and gives 2.67 with two
// decimals.
template <class F>
Decimal FloatDigits(F v, std::chars_format form, std::optional<int> precision) {
    // The longest fixed output fits: a double has up to 309 whole digits, plus a sign, a point and
    // at most 99 decimals.
    std::array<char, 512> buf;
    const auto r = precision ? std::to_chars(buf.data(), buf.data() + buf.size(), v, form, *precision)
                             : std::to_chars(buf.data(), buf.data() + buf.size(), v, form);
    if (r.ec != std::errc()) throw FormatError("number too long to format");
    Decimal d = FromCharsText(std::string_view(buf.data(), static_cast<size_t>(r.ptr - buf.data())));
    d.negative = std::signbit(v);  // keeps "-0" as the runtime writes it
    return d;
}

// Rounds to `count` significant digits, an exact half away from zero (the runtime's rounding of
// integer digits).
void RoundDigits(Decimal& d, int count) {
    if (count < 0 || static_cast<size_t>(count) >= d.digits.size()) return;
    const bool up = d.digits[static_cast<size_t>(count)] >= '5';
    d.digits.resize(static_cast<size_t>(count));
    if (up) {
        // The carry runs left over nines, which are cut off instead of being set to zero, since
        // trailing zeros are not stored. "1996" rounded to 3 digits is cut to "199", skips both
        // nines and becomes "2"; the scale stays 4, so it reads 2000.
        int i = count - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
            --i;
        if (i < 0) {
            // Every kept digit was a nine, so the number gains a place: "999" to 2 digits becomes
            // "1" with scale 4, that is 1000.
            d.digits.assign(1, '1');
            ++d.scale;
        } else {
            d.digits.resize(static_cast<size_t>(i) + 1);
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    Normalize(d);
}

// Positions past the stored digits read as zero, which restores the trailing zeros Normalize
// removed.
char DigitAt(const Decimal& d, size_t i) {
    return i < d.digits.size() ? d.digits[i] : '0';
}

void AppendExponent(std::string& out, int exponent, char expChar) {
    out += expChar;
    out += exponent < 0 ? '-' : '+';
    const std::string e = std::to_string(std::abs(exponent));
    // The exponent has at least two digits, as in "E+05"; three-digit ones are written in full.
    if (e.size() < 2) out += '0';
    out += e;
}

// The G layout: plain digits, or d.dddE+xx when the exponent is beyond maxDigits or below -4.
std::string General(const Decimal& d, int maxDigits, char expChar) {
    std::string out;
    if (d.negative) out += '-';
    int pos = d.scale;
    // The scale is one more than the scientific exponent, so -3 is the last plain case: 0.0001 has
    // scale -3 and stays plain, while 0.00001 has scale -4 and becomes "1E-05".
    const bool scientific = pos > maxDigits || pos < -3;
    if (scientific) pos = 1;
    size_t i = 0;
    if (pos > 0) {
        for (; pos > 0; --pos)
            out += DigitAt(d, i++);
    } else {
        out += '0';
    }
    // A point is written only if digits remain or zeros must come before the first one, so whole
    // numbers end without it.
    if (i < d.digits.size() || pos < 0) {
        out += '.';
        for (; pos < 0; ++pos)
            out += '0';
        for (; i < d.digits.size(); ++i)
            out += d.digits[i];
    }
    if (scientific) AppendExponent(out, d.scale - 1, expChar);
    return out;
}

// The F and N layouts: `decimals` fraction digits; N groups the whole part by threes.
std::string Fixed(const Decimal& d, int decimals, bool group) {
    std::string whole;
    if (d.scale > 0) {
        for (size_t i = 0; i < static_cast<size_t>(d.scale); ++i)
            whole += DigitAt(d, i);
    } else {
        whole.assign(1, '0');
    }
    std::string out;
    if (d.negative) out += '-';
    if (group) {
        for (size_t i = 0; i < whole.size(); ++i) {
            // A comma goes in wherever the number of digits still to come is a multiple of three,
            // so 1234567 gets them before i = 1 and i = 4: "1,234,567".
            if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
            out += whole[i];
        }
    } else {
        out += whole;
    }
    if (decimals > 0) {
        out += '.';
        for (int k = 0; k < decimals; ++k) {
            // A negative index is a zero between the point and the first stored digit. For 0.05
            // (digits "5", scale -1) the indexes are -1 and 0, giving "05".
            const int index = d.scale + k;  // digit position of 10^-(k+1)
            out += index < 0 ? '0' : DigitAt(d, static_cast<size_t>(index));
        }
    }
    return out;
}

// The width counts digits without the sign, so -5 with width 3 gives "-005". The size is cast to
// int so that an absent precision of -1 compares as smaller and adds nothing.
std::string Padded(std::string digits, int width, bool negative) {
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string FormatInteger(int64_t v, int bits, std::string_view spec) {
    const Specifier s = ParseSpecifier(spec);
    switch (s.kind) {
        case 'D':
        case 'd': {
            const Decimal d = FromInteger(v);
            // The magnitude is taken from v again because the digits in d have lost their trailing
            // zeros; d supplies just the sign.
            const uint64_t mag = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            return Padded(std::to_string(mag), s.precision, d.negative);
        }
        case 'X':
        case 'x': {
            uint64_t u = static_cast<uint64_t>(v);
            // A negative int32_t arrives sign-extended to 64 bits; the mask brings it back to its
            // own width, so -1 prints as FFFFFFFF and not as sixteen F's.
            if (bits == 32) u &= 0xFFFFFFFFull;
            std::string hex = s.kind == 'X' ? fmt::format("{:X}", u) : fmt::format("{:x}", u);
            return Padded(std::move(hex), s.precision, false);
        }
        case 'G':
        case 'g': {
            Decimal d = FromInteger(v);
            // With no precision, or 0, the limit equals the number of whole digits, so an integer
            // is never written with an exponent here.
            if (s.precision <= 0) return General(d, std::max(1, d.scale), 'E');
            RoundDigits(d, s.precision);
            // The limit is the precision itself, so 1996 with "G3" is rounded to 2000, whose four
            // places exceed 3, and comes out as "2E+03".
            return General(d, s.precision, s.kind == 'G' ? 'E' : 'e');
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            const int decimals = s.precision < 0 ? kDefaultDecimals : s.precision;
            return Fixed(FromInteger(v), decimals, s.kind == 'N' || s.kind == 'n');
        }
        default:
            BadSpecifier(spec, "an integer");
    }
}

template <class F>
std::string FormatFloating(F v, std::string_view spec) {
    // Nine and seventeen significant digits are enough to restore any float or double. They also
    // serve as the point where plain layout gives way to an exponent: 1e10 prints as "1E+10" for a
    // float but as "10000000000" for a double.
    constexpr int kRoundTripDigits = std::is_same_v<F, float> ? 9 : 17;
    const Specifier s = ParseSpecifier(spec);
    const char k = s.kind;
    // The letter is checked before NaN and the infinities, so a wrong specifier throws whatever
    // the value is.
    if (k != 'G' && k != 'g' && k != 'F' && k != 'f' && k != 'N' && k != 'n')
        BadSpecifier(spec, "a floating-point number");
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    if (k == 'F' || k == 'f' || k == 'N' || k == 'n') {
        const int decimals = s.precision < 0 ? kDefaultDecimals : s.precision;
        return Fixed(FloatDigits(v, std::chars_format::fixed, decimals), decimals, k == 'N' || k == 'n');
    }
    const char expChar = k == 'G' ? 'E' : 'e';
    if (s.precision <= 0) {
        const Decimal d = FloatDigits(v, std::chars_format::scientific, std::nullopt);
        return General(d, std::max(static_cast<int>(d.digits.size()), kRoundTripDigits), expChar);
    }
    // The scientific precision counts digits after the point, and one digit stands before it,
    // hence the minus one: "G3" asks for 2 and gets 3 significant digits.
    return General(FloatDigits(v, std::chars_format::scientific, s.precision - 1), s.precision, expChar);
}

// G and F both give the member name and fall back to the number if there is no table or no
// matching member. A precision is refused for every letter: those cases break out of the switch to
// the error at the end, so "D2" works for an integer but not here.
std::string FormatEnum(const EnumBox& e, std::string_view spec) {
    const Specifier s = ParseSpecifier(spec);
    switch (s.kind) {
        case 'G':
        case 'g':
        case 'F':
        case 'f':
            if (s.precision >= 0) break;
            if (e.table) {
                const auto name = e.table->NameOf(e.value);
                if (!name.empty()) return std::string(name);
            }
            return std::to_string(e.value);
        case 'D':
        case 'd':
            if (s.precision >= 0) break;
            return std::to_string(e.value);
        case 'X':
        case 'x':
            if (s.precision >= 0) break;
            // Hex is padded to eight digits, so the value 3 prints as "00000003".
            return FormatInteger(e.value, 32, s.kind == 'X' ? "X8" : "x8");
        default:
            break;
    }
    BadSpecifier(spec, "an enumeration");
}

// Composite-format parsing, following the runtime's grammar:
// "{" index [spaces] ["," [spaces] ["-"] width [spaces]] [":" specifier] "}".
class CompositeParser {
  public:
    // The format and the arguments are held as views, so both must outlive the parser. Run moves
    // pos_ through to the end, so one parser serves one run.
    CompositeParser(std::string_view format, std::span<const Value> args) : f_(format), args_(args) {}

    std::string Run() {
        std::string out;
        out.reserve(f_.size() + 16);
        while (pos_ < f_.size()) {
            const char c = f_[pos_++];
            if (c == '}') {
                // A closing brace outside an item is legal only when doubled, so "{{0}}" yields
                // the text "{0}" and reads no argument.
                if (Peek() != '}') Fail("unmatched '}'");
                ++pos_;
                out += '}';
            } else if (c == '{') {
                if (Peek() == '{') {
                    ++pos_;
                    out += '{';
                } else {
                    Item(out);
                }
            } else {
                out += c;
            }
        }
        return out;
    }

  private:
    // The end of the text reads as '\0', which matches no grammar character, so callers can test
    // the next character without a bounds check.
    char Peek() const { return pos_ < f_.size() ? f_[pos_] : '\0'; }
    bool AtDigit() const { return pos_ < f_.size() && f_[pos_] >= '0' && f_[pos_] <= '9'; }
    void SkipSpaces() {
        while (Peek() == ' ')
            ++pos_;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw FormatError(fmt::format("invalid format string \"{}\" at position {}: {}", f_, pos_, what));
    }

    int Number(int limit, std::string_view what) {
        if (!AtDigit()) Fail(fmt::format("expected {}", what));
        int n = 0;
        while (AtDigit()) {
            n = n * 10 + (f_[pos_++] - '0');
            if (n >= limit) Fail(fmt::format("{} too large", what));
        }
        return n;
    }

    // Runs with the opening brace already consumed and leaves pos_ just past the closing one. For
    // example "{0,-6:X2}" with the integer 10 formats "0A" and adds four spaces on its right.
    void Item(std::string& out) {
        const int index = Number(kMaxIndex, "an argument index");
        SkipSpaces();
        int width = 0;
        bool left = false;
        if (Peek() == ',') {
            ++pos_;
            SkipSpaces();
            if (Peek() == '-') {
                left = true;
                ++pos_;
            }
            width = Number(kMaxWidth, "an alignment width");
            SkipSpaces();
        }
        std::string_view spec;
        if (Peek() == ':') {
            // The specifier is everything up to the first '}', spaces included; there is no escape
            // for braces within it.
            const size_t start = ++pos_;
            while (pos_ < f_.size() && f_[pos_] != '}') {
                if (f_[pos_] == '{') Fail("'{' inside a format item");
                ++pos_;
            }
            spec = f_.substr(start, pos_ - start);
        }
        if (Peek() != '}') Fail("unclosed format item");
        ++pos_;
        // The index is checked after the whole item has been parsed, so a syntax error in the item
        // is reported ahead of a missing argument.
        if (static_cast<size_t>(index) >= args_.size())
            Fail(fmt::format("index {} is past the {} argument(s)", index, args_.size()));
        std::string text = FormatValue(args_[static_cast<size_t>(index)], spec);
        const size_t w = static_cast<size_t>(width);
        // The width is a minimum: longer text is kept whole.
        if (text.size() < w) {
            if (left)
                text.append(w - text.size(), ' ');
            else
                text.insert(0, w - text.size(), ' ');
        }
        out += text;
    }

    std::string_view f_;
    std::span<const Value> args_;
    size_t pos_ = 0;
};

}  // namespace

std::string FormatNumber(int32_t value, std::string_view specifier) {
    // The value widens to int64_t, and the 32 tells the hex branch how many bits to show.
    return FormatInteger(value, 32, specifier);
}
std::string FormatNumber(int64_t value, std::string_view specifier) {
    return FormatInteger(value, 64, specifier);
}
std::string FormatNumber(float value, std::string_view specifier) {
    return FormatFloating(value, specifier);
}
std::string FormatNumber(double value, std::string_view specifier) {
    return FormatFloating(value, specifier);
}

// Visits the alternative the value holds. A null value gives an empty string, and types that
// ignore the specifier never parse it, so even a malformed one does not throw for them.
std::string FormatValue(const Value& value, std::string_view specifier) {
    struct Visitor {
        std::string_view spec;
        const Value& self;
        // Types the runtime formats without a specifier: it is ignored.
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool) const { return self.ToString(); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Ref<Object>&) const { return self.ToString(); }
        std::string operator()(const std::shared_ptr<const std::any>&) const { return self.ToString(); }
        std::string operator()(int32_t v) const { return FormatNumber(v, spec); }
        std::string operator()(int64_t v) const { return FormatNumber(v, spec); }
        std::string operator()(float v) const { return FormatNumber(v, spec); }
        std::string operator()(double v) const { return FormatNumber(v, spec); }
        std::string operator()(const EnumBox& e) const { return FormatEnum(e, spec); }
    };
    return std::visit(Visitor{specifier, value}, value.Raw());
}

std::string Format(std::string_view format, std::span<const Value> args) {
    return CompositeParser(format, args).Run();
}

// Only FormatError becomes nullopt; any other exception, such as a failed allocation, still
// reaches the caller.
std::optional<std::string> TryFormat(std::string_view format, std::span<const Value> args) {
    try {
        return Format(format, args);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace engine
