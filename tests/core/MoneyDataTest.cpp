/*
 * Pins whole-number money kept as decimal text. BigInt works on long unsigned digit strings, and
 * MoneyData pairs such digits with a sign flag and operators. Most results are compared as text,
 * so leading zeros, an empty result and a minus before zero count as differences. The tests need
 * no fixture; the one that reads the captured log clears it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BigInt.h"
#include "core/MoneyData.h"
#include "engine/base/Log.h"

namespace {

const std::string k20Nines(20, '9');
// (10^20 - 1)^2
const std::string k40Digits = std::string(19, '9') + "8" + std::string(19, '0') + "1";

TEST(MoneyDataTest, ConversionFromText) {
    struct Case {
        const char* text;
        const char* value;
        bool negative;
    };
    // A leading minus sets the flag first; what follows must be digits only, or the value falls
    // back to 0. The sign survives that fallback: -12a gives 0 with the flag set, 12a a plain 0.
    const Case cases[] = {
        {"123", "123", false}, {"-45", "45", true}, {"007", "007", false}, {"", "0", false},
        {"-", "0", true},      {"12a", "0", false}, {"-12a", "0", true},   {"1-2", "0", false},
        {" 5", "0", false},    {"--5", "0", true},
    };
    for (const Case& c : cases) {
        const MoneyData m(c.text);
        EXPECT_EQ(m.Value, c.value) << c.text;
        EXPECT_EQ(m.isnegative, c.negative) << c.text;
    }
    EXPECT_EQ(MoneyData("-").ToString(), "-0");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. For the
    // same reason plain negation of it would overflow, which makes it the edge case of the
    // conversion.
    EXPECT_EQ(MoneyData(-2147483647 - 1).ToString(), "-2147483648");
    EXPECT_EQ(MoneyData(0).ToString(), "0");
}

TEST(MoneyDataTest, UnitFormatKeepsSixDigitsAndTheUnitOfTheTable) {
    struct Case {
        std::string value;
        std::string text;
    };
    // Groups of three digits are cut from the end until at most six remain, each cut moving one
    // unit up. 1234567 loses 567 and shows 1,234K. The cut truncates: the nineteen leading nines
    // of k40Digits give 9,999ah, not a rounded 10,000ah.
    const Case cases[] = {
        {"", "0"},
        {"7", "7"},
        {"999", "999"},
        {"1000", "1,000"},
        {"123456", "123,456"},
        {"999999", "999,999"},
        {"1000000", "1,000K"},
        {"1234567", "1,234K"},
        {"12345678901", "12,345M"},
        {"1234567890123", "1,234B"},
        {"1000000000000000", "1,000T"},
        {"1000000000000000000", "1,000aa"},
        {k40Digits, "9,999ah"},
        {std::string(2400, '1'), "111,111ddz"},  // past the last row: its unit
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoneyData::BigInteger2UnitFormat(c.value), c.text) << c.value.size() << " digits";
    EXPECT_EQ(MoneyData(-1234567).GetUnitFormat(), "1,234K");  // the sign is not shown
    EXPECT_EQ(MoneyData().GetUnitFormat(), "0");
}

TEST(MoneyDataTest, DigitArithmetic) {
    EXPECT_EQ(BigInt::Add("999", "1"), "1000");
    EXPECT_EQ(BigInt::Add("1", "999"), "1000");
    EXPECT_EQ(BigInt::Add("0005", "5"), "0010");  // the longer operand's leading zeros stay
    EXPECT_EQ(BigInt::Add(k20Nines, "1"), "1" + std::string(20, '0'));
    EXPECT_EQ(BigInt::Sub("1000", "1"), "999");
    // The two-argument form gives an empty string for zero, the form with a flag gives 0.
    EXPECT_EQ(BigInt::Sub("1000", "1000"), "");
    EXPECT_EQ(BigInt::Sub("1" + std::string(39, '0'), "1"), std::string(39, '9'));
    // Starts as true so that the check below proves Sub also writes the flag when the answer is
    // false.
    bool negative = true;
    EXPECT_EQ(BigInt::Sub("5", "5", negative), "0");
    EXPECT_FALSE(negative);
    // With the flag, the text is the magnitude: 3 - 10 is 7 with negative set.
    EXPECT_EQ(BigInt::Sub("3", "10", negative), "7");
    EXPECT_TRUE(negative);
    // Comparison goes by value: leading zeros are ignored and an empty string equals zero, so the
    // empty results of Sub and Mut compare as 0.
    EXPECT_EQ(BigInt::CompareTwoStringNum("007", "7"), 0);
    EXPECT_EQ(BigInt::CompareTwoStringNum("000", ""), 0);
    EXPECT_EQ(BigInt::CompareTwoStringNum("12", "9"), 1);
    EXPECT_EQ(BigInt::CompareTwoStringNum("19", "21"), -1);
    EXPECT_EQ(BigInt::Mut("0", "12"), "");
    EXPECT_EQ(BigInt::Mut("99", "99"), "9801");
    EXPECT_EQ(BigInt::Mut(k20Nines, k20Nines), k40Digits);
    EXPECT_EQ(BigInt::Div("7", "7"), "1");
    EXPECT_EQ(BigInt::Div("7", "8"), "0");
    // The middle digit divides to 0 and must stay in the quotient: 3/3, 0/3 and 5/3 give 1, 0, 1.
    EXPECT_EQ(BigInt::Div("305", "3"), "101");
    EXPECT_EQ(BigInt::Div("1000", "7"), "142");
    EXPECT_EQ(BigInt::Div(k40Digits, k20Nines), k20Nines);
    // Cleared so that the message found below can only come from this division. A divisor of 00
    // counts as zero, is logged and gives 0 without throwing.
    engine::log::ClearCaptured();
    EXPECT_EQ(BigInt::Div("12", "00"), "0");
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, "除数不能为0"));
}

TEST(MoneyDataTest, SignedArithmetic) {
    struct Case {
        MoneyData result;
        std::string expected;
    };
    const MoneyData big(k40Digits);
    // A sum or difference of zero carries no minus here, while a product can, and such a -0 then
    // compares as less than 0.
    const Case cases[] = {
        {MoneyData(-5) + MoneyData(3), "-2"},
        {MoneyData(5) + MoneyData(-3), "2"},
        {MoneyData(-5) + MoneyData(-3), "-8"},
        {MoneyData(5) + MoneyData(-5), "0"},
        {MoneyData(3) - MoneyData(5), "-2"},
        {MoneyData(-3) - MoneyData(-5), "2"},
        {MoneyData(-3) - MoneyData(5), "-8"},
        {MoneyData(3) - MoneyData(-5), "8"},
        {big - big, "0"},
        {MoneyData(0) - big, "-" + k40Digits},
        {MoneyData(-4) * MoneyData(6), "-24"},
        {MoneyData(-4) * MoneyData(-6), "24"},
        {MoneyData(0) * MoneyData(12), "0"},
        {MoneyData(0) * MoneyData(-12), "-0"},  // the sign of a product is the xor of the signs
        {MoneyData(k20Nines) * MoneyData(k20Nines), k40Digits},
        {MoneyData(7) * 3, "21"},
        {big / MoneyData("-" + k20Nines), "-" + k20Nines},
        {MoneyData() + MoneyData(5), "5"},  // a default-made amount counts as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result.ToString(), c.expected);
}

TEST(MoneyDataTest, MultiplicationByAFloatTruncatesToWholeAmounts) {
    struct Case {
        MoneyData a;
        float b;
        const char* expected;
    };
    // The fraction is cut toward zero: 3 x 1.5 is 4.5 and gives 4. The digit counts noted below
    // fit a product in millionths: 3 x 0.01 is 30000, five digits, and 3 x 0.1 is 300000, six. The
    // 41-digit result shows that the amount itself is not turned into a float, which would lose
    // its last digits.
    const Case cases[] = {
        {MoneyData(5), 0.1f, "0"},
        {MoneyData(1000000), 0.5f, "500000"},
        {MoneyData(1000), 0.25f, "250"},
        {MoneyData(-1000), 0.25f, "-250"},
        {MoneyData(1000), -0.25f, "-250"},
        {MoneyData(3), 1.5f, "4"},
        {MoneyData(-3), 0.01f, "0"},  // fewer than six digits: 0, not negative
        {MoneyData(-3), 0.1f, "-0"},  // six digits: the sign stays
        {MoneyData(k40Digits), 2.0f, "19999999999999999999600000000000000000002"},
    };
    for (const Case& c : cases)
        EXPECT_EQ((c.a * c.b).ToString(), c.expected) << c.a.ToString() << " x " << c.b;
    EXPECT_EQ((0.5f * MoneyData(10)).ToString(), "5");
}

TEST(MoneyDataTest, ComparisonsLookAtTheSignFirst) {
    const MoneyData negativeZero("-");
    EXPECT_TRUE(negativeZero < MoneyData(0));
    EXPECT_TRUE(MoneyData(-5) < MoneyData(-3));
    EXPECT_TRUE(MoneyData(-3) > MoneyData(-5));
    EXPECT_TRUE(MoneyData("0010") >= MoneyData(10));
    EXPECT_TRUE(MoneyData(10) <= MoneyData("10"));
    EXPECT_TRUE(MoneyData(k40Digits) > MoneyData(2147483647));
    // A default-made amount is not equal to 0 here: >= is false with it on either side, although
    // adding it works like adding 0.
    EXPECT_FALSE(MoneyData() >= MoneyData(0));
    EXPECT_FALSE(MoneyData(1) >= MoneyData());
}

TEST(MoneyDataTest, GetMoneydataScalesByThousands) {
    // The second argument counts factors of 1000: 1.5 with 1 is 1500, 2.0 with 2 is 2000000.
    EXPECT_EQ(MoneyData::GetMoneydata(1.5f, 1).ToString(), "1500");
    EXPECT_EQ(MoneyData::GetMoneydata(2.0f, 2).ToString(), "2000000");
    EXPECT_EQ(MoneyData::GetMoneydata(1.23456f, 1).ToString(), "1234");
    // The zero before the point stays as a digit. Comparisons ignore it, but equal amounts can
    // thus differ as text.
    EXPECT_EQ(MoneyData::GetMoneydata(-0.5f, 1).ToString(), "-0500");
    EXPECT_EQ(MoneyData::GetMoneydata(1e20f, 1).ToString(), "0");  // exponent form
}

}  // namespace
