/*
 * Checks composite format strings, number-to-text conversion and rounding against literal expected
 * results. Format fills the items of a string from its arguments and throws FormatError on a bad
 * item, where TryFormat returns an empty optional; FormatNumber takes one number and a specifier
 * such as F2. Rounding and digit limits differ by type, so doubles, floats and integers have
 * separate tests.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace {

using engine::Format;
using engine::FormatError;
using engine::FormatNumber;
using engine::Value;

enum class Shade { Pale = 1, Dark = 12 };
// The unnamed parameter carries no value, just the type that selects the overload. The static
// table outlives the call, which the returned reference needs.
const engine::EnumTable<Shade>& EnumNames(Shade) {
    static const engine::EnumTable<Shade> table("Shade", {{Shade::Pale, "Pale"}, {Shade::Dark, "Dark"}});
    return table;
}

struct CompositeCase {
    const char* format;
    std::vector<Value> args;
    const char* expected;
};

TEST(Format, CompositeItems) {
    // A positive width pads on the left, a negative one on the right, and text as long as the
    // width is not cut. Doubled braces are literal, so "{{{0}}}" gives "{1}". An empty Value
    // prints nothing, leaving two blanks in a row, and an enum value without a name, 5 here,
    // prints as its number.
    const CompositeCase cases[] = {
        {"{0:D2}:{1:D2}", {5, 7}, "05:07"},
        {"{0:D2}:{1:D2}", {100, 0}, "100:00"},
        {"{0:D2}:{1:D2}", {-3, -5}, "-03:-05"},  // the sign stays before the padded digits
        {"{0:D} {1:S} {2:D2}:{3:D2}:{4:D2}", {3, "days", 0, 0, 5}, "3 days 00:00:05"},
        {"{0:X2}{1:X2}{2:X2}{3:X2}", {255, 0, 128, 10}, "FF00800A"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{{0}}}", {1}, "{1}"},
        {"[{0,5}] [{0,-5}] [{0,2}]", {42}, "[   42] [42   ] [42]"},
        {"[{0,6:F1}]", {2.25}, "[   2.2]"},
        {"{0 } {0, 3}", {7}, "7   7"},  // blanks after the index and around the width
        {"{0} {1} {2}", {true, Value(), Shade::Dark}, "True  Dark"},
        {"{0:D} {0:X}", {Shade::Dark}, "12 0000000C"},
        {"{0:G}", {static_cast<Shade>(5)}, "5"},
        {"{0} {1}", {int64_t{-9000000000}, 0.5f}, "-9000000000 0.5"},
        {"no items", {}, "no items"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.format, c.args), c.expected) << c.format;
}

TEST(Format, VariadicFormAcceptsAnythingAValueTakes) {
    EXPECT_EQ(Format("{0}-{1:D2}-{2:D2} {3}", 2024, 3, 5, std::string("x")), "2024-03-05 x");
    EXPECT_EQ(Format("{{}}"), "{}");
}

TEST(Format, MalformedFormatsThrowAndTryFormatReturnsNothing) {
    // The one argument passed is 5, so "{1}" is well formed but asks for an argument that is not
    // there.
    const char* bad[] = {
        "{0", "{0:D2", "{",     "}",        "a}b",   "{0}}",    "{1}",     "{-1}",     "{ 0}",   "{a}",
        "{}", "{0,}",  "{0,x}", "{0:D{1}}", "{0:Q}", "{0:D2x}", "{0:0.0}", "{0:F100}", "{0:E2}", "{9999999}",
    };
    for (const char* f : bad) {
        EXPECT_THROW(Format(f, 5), FormatError) << f;
        EXPECT_FALSE(engine::TryFormat(f, 5).has_value()) << f;
    }
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatError) << "D is for integers only";
    EXPECT_THROW(Format("{0:X}", 1.5f), FormatError) << "X is for integers only";
    // An enum takes a plain D, as shown above, but not with a digit count.
    EXPECT_THROW(Format("{0:D2}", Shade::Pale), FormatError);
    EXPECT_EQ(engine::TryFormat("{0:D3}", 7), "007");
}

struct NumberCase {
    double value;
    const char* spec;
    const char* expected;
};

TEST(FormatNumber, Doubles) {
    // 999.5 lies exactly halfway and goes to the even 1000, which also gains a group comma; 0.375
    // is exact in binary too and goes to the even 0.38.
    const NumberCase cases[] = {
        // Shortest round-trip text by default, exponent only beyond 17 digits or below 1e-4.
        {0.1, "", "0.1"},
        {1.0 / 3, "", "0.3333333333333333"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {-60, "", "-60"},
        {1e16, "", "10000000000000000"},
        {1e17, "", "1E+17"},
        {1e20, "G", "1E+20"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-0.0, "", "-0"},
        {1.7976931348623157e308, "", "1.7976931348623157E+308"},
        // Fixed and grouped: rounded from the exact binary value, exact halves to even.
        {0.125, "F2", "0.12"},
        {0.375, "F2", "0.38"},
        {2.5, "F0", "2"},
        {3.5, "F0", "4"},
        {2.675, "F2", "2.67"},  // 2.67499999... in binary
        {1.0, "F", "1.00"},
        {-0.001, "F1", "-0.0"},
        {123456.789, "N0", "123,457"},
        {-1234567.891, "N2", "-1,234,567.89"},
        {999.5, "N0", "1,000"},
        {0.05, "n1", "0.1"},  // 0.05000000000000000277 rounds up
        {123456.789, "G3", "1.23E+05"},
        {0.000123456, "g2", "0.00012"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.spec), c.expected) << c.value << " " << c.spec;
}

TEST(FormatNumber, FloatsUseTheirOwnShortestText) {
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(0.3f), "0.3");
    // Widening to double keeps the float's exact value, so the shortest double text shows digits
    // that the float text did not need.
    EXPECT_EQ(FormatNumber(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(FormatNumber(1e9f), "1E+09");
    EXPECT_EQ(FormatNumber(16777216.0f), "16777216");
    EXPECT_EQ(FormatNumber(2.5f, "F0"), "2");
    // Money times a fraction: the float's product written with one decimal.
    EXPECT_EQ(FormatNumber(0.25f * 1000000.0f, "F1"), "250000.0");
    // 0.1f is slightly above 0.1, but floats near 100000 are 1/128 apart, so the product rounds to
    // 100000 exactly.
    EXPECT_EQ(FormatNumber(0.1f * 1000000.0f, "F1"), "100000.0");
}

TEST(FormatNumber, Integers) {
    struct Case {
        int64_t value;
        bool wide;
        const char* spec;
        const char* expected;
    };
    // wide picks the int64_t or the int32_t overload, which decides the hex length of a negative
    // number: -1 gives 16 or 8 digits.
    const Case cases[] = {
        {7, false, "D2", "07"},
        {-7, false, "D3", "-007"},
        {12345, false, "D2", "12345"},
        {std::numeric_limits<int32_t>::min(), false, "D", "-2147483648"},
        {std::numeric_limits<int64_t>::min(), true, "", "-9223372036854775808"},
        {255, false, "X", "FF"},
        {255, false, "x4", "00ff"},
        {-1, false, "X", "FFFFFFFF"},
        {-1, true, "X", "FFFFFFFFFFFFFFFF"},
        {1234567, false, "N0", "1,234,567"},
        {1234, false, "N", "1,234.00"},
        {-5, false, "F1", "-5.0"},
        {123456, false, "G3", "1.23E+05"},
        {125, false, "G2", "1.3E+02"},  // integer digits round half away from zero
        {42, false, "G", "42"},
    };
    for (const auto& c : cases) {
        const std::string text =
            c.wide ? FormatNumber(c.value, c.spec) : FormatNumber(static_cast<int32_t>(c.value), c.spec);
        EXPECT_EQ(text, c.expected) << c.value << " " << c.spec;
    }
}

TEST(Rounding, MatchesTheRuntimesMathRound) {
    using engine::math::RoundAwayFromZero;
    using engine::math::RoundBankers;
    EXPECT_EQ(RoundBankers(0.5), 0.0);
    EXPECT_EQ(RoundBankers(1.5), 2.0);
    EXPECT_EQ(RoundBankers(2.5), 2.0);
    EXPECT_EQ(RoundBankers(-2.5), -2.0);
    EXPECT_EQ(RoundBankers(0.6), 1.0);
    // -0.0 == 0.0 is true, so the kept sign can be seen through signbit but not by comparing.
    EXPECT_TRUE(std::signbit(RoundBankers(-0.4)));
    // This is 2^52 + 1, where doubles have no fraction bits left; adding 0.5 and flooring would
    // give the next even number instead.
    EXPECT_EQ(RoundBankers(4503599627370497.0), 4503599627370497.0);
    EXPECT_EQ(RoundBankers(1.125, 2), 1.12);
    EXPECT_EQ(RoundBankers(1.135, 2), 1.14);
    EXPECT_EQ(RoundAwayFromZero(2.5), 3.0);
    EXPECT_EQ(RoundAwayFromZero(-2.5), -3.0);
    // 1.125 is exact in binary, so 112.5 hundredths is a true half: 113 away from zero, 112 with
    // the banker's rule above.
    EXPECT_EQ(RoundAwayFromZero(1.125, 2), 1.13);
    EXPECT_THROW(RoundBankers(1.0, 16), std::out_of_range);
}

}  // namespace
