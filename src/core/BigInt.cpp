/*
 * Does decimal arithmetic straight on digit texts, so no integer type limits the size of a number.
 * Add and the three-argument Sub put their operands in order for _add and the two-argument Sub,
 * which rely on it. Div is built from comparison and repeated subtraction. Operands must hold only
 * the characters 0 to 9, as nothing here checks them.
 */
#include "core/BigInt.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"

namespace {

int DigitFromRight(std::string_view num, size_t fromRight) {
    // Positions past the left end read as 0, which pads the shorter operand without copying it.
    return fromRight < num.size() ? num[num.size() - 1 - fromRight] - '0' : 0;
}

}  // namespace

std::string BigInt::Add(std::string_view num1, std::string_view num2) {
    return num1.size() > num2.size() ? _add(num1, num2) : _add(num2, num1);
}

std::string BigInt::_add(std::string_view num1, std::string_view num2) {
    std::string reversed;
    reversed.reserve(num1.size() + 1);
    int carry = 0;
    for (size_t i = 0; i < num1.size(); ++i) {
        int sum = DigitFromRight(num1, i) + DigitFromRight(num2, i) + carry;
        // The sum is at most 9 + 9 + 1 = 19, so the carry never exceeds 1.
        carry = sum >= 10 ? 1 : 0;
        if (carry) sum -= 10;
        reversed.push_back(static_cast<char>('0' + sum));
    }
    // 95 + 7 leaves 2 and 0 with a carry; the extra 1 makes it 102 once reversed.
    if (carry && !num1.empty()) reversed.push_back('1');
    return {reversed.rbegin(), reversed.rend()};
}

std::string BigInt::Sub(std::string_view num1, std::string_view num2, bool& isnegative) {
    const int32_t order = CompareTwoStringNum(num1, num2);
    isnegative = order < 0;
    if (order == 0) return "0";
    return isnegative ? Sub(num2, num1) : Sub(num1, num2);
}

std::string BigInt::Sub(std::string_view num1, std::string_view num2) {
    std::string reversed;
    reversed.reserve(num1.size());
    size_t heldZeros = 0;  // zeros put in front only when a non-zero digit follows them
    int borrow = 0;
    // Visiting num1's positions is enough: as num1 >= num2, whatever num2 has beyond them is
    // zeros, as in 5 - 003.
    for (size_t i = 0; i < num1.size(); ++i) {
        int diff = DigitFromRight(num1, i) - DigitFromRight(num2, i) - borrow;
        borrow = diff < 0 ? 1 : 0;
        if (borrow) diff += 10;
        if (diff == 0) {
            ++heldZeros;
            continue;
        }
        // 305 - 2 holds the middle zero and releases it before the last 3, giving 303; 105 - 100
        // never releases its zeros, giving 5.
        reversed.append(heldZeros, '0');
        heldZeros = 0;
        reversed.push_back(static_cast<char>('0' + diff));
    }
    return {reversed.rbegin(), reversed.rend()};
}

int32_t BigInt::CompareTwoStringNum(std::string_view num1, std::string_view num2) {
    const auto strip = [](std::string_view n) {
        const size_t first = n.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : n.substr(first);
    };
    const std::string_view a = strip(num1), b = strip(num2);
    // Without leading zeros the longer text is the larger, and at equal length text order is
    // numeric order. Empty and all-zero texts both strip to nothing and compare equal.
    if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
    const int c = a.compare(b);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

std::string BigInt::Mut(std::string_view num1, std::string_view num2) {
    std::vector<int> cells(num1.size() + num2.size(), 0);
    for (size_t i = num1.size(); i-- > 0;) {
        for (size_t k = num2.size(); k-- > 0;) {
            cells[i + k + 1] += (num1[i] - '0') * (num2[k] - '0');
            // The left cell may pass 9 until the next step of k reduces it. 12 * 34 ends with the
            // cells 0, 4, 0, 8, read as 408.
            cells[i + k] += cells[i + k + 1] / 10;
            cells[i + k + 1] %= 10;
        }
    }
    const auto first = std::find_if(cells.begin(), cells.end(), [](int c) { return c != 0; });
    std::string result;
    result.reserve(static_cast<size_t>(cells.end() - first));
    for (auto it = first; it != cells.end(); ++it)
        result.push_back(static_cast<char>('0' + *it));
    return result;
}

std::string BigInt::Div(std::string_view num1, std::string_view num2) {
    // Has to come first: subtracting zero would never shrink the remainder, and the loop below
    // would not end.
    if (CompareTwoStringNum(num2, "0") == 0) {
        engine::log::Error("除数不能为0");
        return "0";
    }
    const int32_t order = CompareTwoStringNum(num1, num2);
    if (order < 0) return "0";
    if (order == 0) return "1";
    std::string remainder;
    std::string quotient;
    for (size_t i = 0; i < num1.size(); ++i) {
        remainder.push_back(num1[i]);
        if (i + 1 < num2.size()) continue;
        int count = 0;
        while (CompareTwoStringNum(remainder, num2) >= 0) {
            remainder = Sub(remainder, num2);
            ++count;
        }
        // A zero is written only after a first non-zero digit: in 125 / 12, 12 goes once and
        // leaves an empty remainder, then 5 gives 0, so the result is 10.
        if (!quotient.empty() || count != 0) quotient.push_back(static_cast<char>('0' + count));
    }
    return quotient;
}
