#pragma once
// Schoolbook arithmetic on unsigned decimal digit texts (most significant digit first; leading
// zeros allowed). The digits behind MoneyData.

#include <cstdint>
#include <string>
#include <string_view>

class BigInt {
  public:
    // The sum; the longer operand goes first to _add (num2 when the lengths are equal).
    static std::string Add(std::string_view num1, std::string_view num2);
    // The sum, num1 at least as long as num2; an empty num1 gives the empty text.
    static std::string _add(std::string_view num1, std::string_view num2);
    // |num1 - num2| with isnegative = num1 < num2; "0" (not negative) when they are equal.
    static std::string Sub(std::string_view num1, std::string_view num2, bool& isnegative);
    // num1 - num2 for num1 >= num2: no leading zeros, the empty text when it is zero.
    static std::string Sub(std::string_view num1, std::string_view num2);
    // 1, -1 or 0 by value (leading zeros ignored).
    static int32_t CompareTwoStringNum(std::string_view num1, std::string_view num2);
    // The product without leading zeros; the empty text when it is zero.
    static std::string Mut(std::string_view num1, std::string_view num2);
    // The integer quotient; a zero divisor is refused (logged) with "0".
    static std::string Div(std::string_view num1, std::string_view num2);
};
