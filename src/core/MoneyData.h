#pragma once
// A signed whole amount of money of any size, held as a decimal digit text, and its display with
// the unit words of the unit table: at most six significant digits and a unit, 1234567 -> "1,234K".
// A default-made amount has no text; arithmetic and comparisons take it as 0, except >=, which
// answers false.

#include <cstdint>
#include <string>
#include <string_view>

struct MoneyData {
    // The magnitude, most significant digit first; empty only in a default-made amount.
    std::string Value;
    // A zero magnitude may carry the flag (a negative zero).
    bool isnegative = false;

    MoneyData() = default;
    // "-" and then the digits; a text that is not all digits gives 0 (keeping a leading "-").
    MoneyData(std::string_view text);
    MoneyData(const std::string& text) : MoneyData(std::string_view(text)) {}
    MoneyData(const char* text) : MoneyData(std::string_view(text ? text : "")) {}
    MoneyData(int32_t n);

    std::string ToString() const;
    // The unit text of the magnitude (the sign is not shown).
    std::string GetUnitFormat() const;
    static std::string BigInteger2UnitFormat(const std::string& Value);
    // f x 1000^n, truncated.
    static MoneyData GetMoneydata(float f, int32_t n);

    friend MoneyData operator+(const MoneyData& a, const MoneyData& b);
    friend MoneyData operator-(const MoneyData& a, const MoneyData& b);
    friend MoneyData operator*(const MoneyData& a, const MoneyData& b);
    friend MoneyData operator*(const MoneyData& a, int32_t b);
    // Fixed point with six decimals, truncated toward zero.
    friend MoneyData operator*(const MoneyData& a, float b);
    friend MoneyData operator*(float b, const MoneyData& a);
    friend MoneyData operator/(const MoneyData& a, const MoneyData& b);
    friend bool operator>(const MoneyData& a, const MoneyData& b);
    friend bool operator<(const MoneyData& a, const MoneyData& b);
    friend bool operator>=(const MoneyData& a, const MoneyData& b);
    friend bool operator<=(const MoneyData& a, const MoneyData& b);
};
