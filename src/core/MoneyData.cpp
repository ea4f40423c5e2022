/*
 * Does the arithmetic, comparison and display of money amounts held as digit texts. The operators
 * work out the sign here, pass the bare magnitudes to BigInt and join the two again through
 * Signed. Each operand goes through Magnitude first, so BigInt never receives the empty text of a
 * default-made amount.
 */
#include "core/MoneyData.h"

#include <algorithm>
#include <cstdlib>

#include "core/BigInt.h"
#include "data/tables/UnitsConfig.h"
#include "engine/base/Format.h"

namespace {

bool AllDigits(std::string_view text) {
    // An empty text has to be ruled out by hand, since all_of is true for an empty range.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A default-made amount counts as 0.
std::string_view Magnitude(const MoneyData& m) {
    return m.Value.empty() ? std::string_view("0") : std::string_view(m.Value);
}

MoneyData Signed(std::string_view digits, bool negative) {
    MoneyData m(digits);
    // Replaces whatever sign the constructor found, so digits are expected to come without one.
    m.isnegative = negative;
    return m;
}

// By value with signs: a negative amount is below any amount without the flag.
int Order(const MoneyData& a, const MoneyData& b) {
    if (a.isnegative != b.isnegative) return a.isnegative ? -1 : 1;
    const int32_t c = BigInt::CompareTwoStringNum(Magnitude(a), Magnitude(b));
    // Among negative amounts the larger magnitude is the smaller value: for -5 and -3 the digits
    // compare as 5 above 3, and the flip puts -5 below.
    return a.isnegative ? -c : c;
}

}  // namespace

MoneyData::MoneyData(std::string_view text) {
    std::string_view digits = text;
    if (!text.empty() && text.front() == '-') {
        isnegative = true;
        digits.remove_prefix(1);
    }
    Value = AllDigits(digits) ? std::string(digits) : std::string("0");
}

MoneyData::MoneyData(int32_t n)
    : Value(std::to_string(std::llabs(static_cast<long long>(n)))), isnegative(n < 0) {}

std::string MoneyData::ToString() const {
    if (!isnegative) return Value;
    std::string text(1, '-');
    text.append(Value);
    return text;
}

std::string MoneyData::GetUnitFormat() const {
    return BigInteger2UnitFormat(Value);
}

std::string MoneyData::BigInteger2UnitFormat(const std::string& Value) {
    if (Value.empty()) return "0";
    const size_t length = Value.size();
    if (length < 4) return Value;
    // The head is the leading group of one to three digits. For 1234567 the length is 7 and the
    // head 1, which gives "1,234" and the unit of row (7 - 1) / 3 - 1 = 1. The remaining digits
    // are cut, not rounded.
    const size_t head = length % 3 == 0 ? 3 : length % 3;
    const auto& units = Config::UnitsConfig::getInstace();
    const int32_t lastRow = std::max(units.GetRowNum() - 1, 0);
    // Amounts of four to six digits use row 0, and each further three digits move one row on, up
    // to the last row of the table.
    const int32_t index = std::clamp(static_cast<int32_t>((length - head) / 3) - 1, 0, lastRow);
    std::string text = Value.substr(0, head);
    text.push_back(',');
    text.append(Value, head, 3);
    if (const auto cell = units.getCell(index)) text.append(cell->unit());
    return text;
}

MoneyData MoneyData::GetMoneydata(float f, int32_t n) {
    std::string text = engine::FormatNumber(f);
    // The number text may use a comma as its decimal mark; from here on only a point has to be
    // looked for.
    std::replace(text.begin(), text.end(), ',', '.');
    const size_t fractionDigits = n > 0 ? static_cast<size_t>(n) * 3 : 0;
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    if (point != std::string::npos) whole.append(text, point + 1, fractionDigits);
    const size_t written = point == std::string::npos ? 0 : std::min(fractionDigits, text.size() - point - 1);
    whole.append(fractionDigits - written, '0');
    return MoneyData(whole);
}

MoneyData operator+(const MoneyData& a, const MoneyData& b) {
    if (a.isnegative == b.isnegative) return Signed(BigInt::Add(Magnitude(a), Magnitude(b)), a.isnegative);
    // With mixed signs the sum is the positive magnitude less the negative one: 5 + -8 is worked
    // out as 5 - 8, giving 3 with the negative flag.
    const MoneyData& positive = a.isnegative ? b : a;
    const MoneyData& negative = a.isnegative ? a : b;
    bool resultNegative = false;
    const std::string digits = BigInt::Sub(Magnitude(positive), Magnitude(negative), resultNegative);
    return Signed(digits, resultNegative);
}

MoneyData operator-(const MoneyData& a, const MoneyData& b) {
    // With differing signs the magnitudes add up and a's sign stays: -5 - 3 gives -8. For two
    // negatives the operands swap, so -5 - -8 becomes 8 - 5.
    if (a.isnegative != b.isnegative) return Signed(BigInt::Add(Magnitude(a), Magnitude(b)), a.isnegative);
    bool resultNegative = false;
    const std::string digits = a.isnegative ? BigInt::Sub(Magnitude(b), Magnitude(a), resultNegative)
                                            : BigInt::Sub(Magnitude(a), Magnitude(b), resultNegative);
    return Signed(digits, resultNegative);
}

MoneyData operator*(const MoneyData& a, const MoneyData& b) {
    return Signed(BigInt::Mut(Magnitude(a), Magnitude(b)), a.isnegative != b.isnegative);
}

MoneyData operator*(const MoneyData& a, int32_t b) {
    return a * MoneyData(std::to_string(b));
}

// For 250 x 0.5 the factor becomes 500000, the product 125000000, and dropping its last six digits
// leaves 125.
MoneyData operator*(const MoneyData& a, float b) {
    // b as a whole number of millionths: b x 1000000 written with one decimal, cut at the point.
    std::string text = engine::FormatNumber(b * 1000000.0f, "F1");
    size_t cut = text.find('.');
    if (cut == std::string::npos) cut = text.find(',');
    if (cut != std::string::npos) text.resize(cut);
    const MoneyData p = a * MoneyData(text);
    if (p.Value.size() < 6) return MoneyData(0);
    // A product of exactly six digits leaves an empty text here, which the constructor turns into
    // 0.
    return Signed(std::string_view(p.Value).substr(0, p.Value.size() - 6), p.isnegative);
}

MoneyData operator*(float b, const MoneyData& a) {
    return a * b;
}

MoneyData operator/(const MoneyData& a, const MoneyData& b) {
    return Signed(BigInt::Div(Magnitude(a), Magnitude(b)), a.isnegative != b.isnegative);
}

bool operator>(const MoneyData& a, const MoneyData& b) {
    return Order(a, b) > 0;
}

bool operator<(const MoneyData& a, const MoneyData& b) {
    return Order(a, b) < 0;
}

bool operator>=(const MoneyData& a, const MoneyData& b) {
    // Tested before Order, which would take the empty text as 0.
    if (a.Value.empty() || b.Value.empty()) return false;
    return Order(a, b) >= 0;
}

bool operator<=(const MoneyData& a, const MoneyData& b) {
    return Order(a, b) <= 0;
}
