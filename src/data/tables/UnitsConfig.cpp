#include "data/tables/UnitsConfig.h"

#include <cstdint>
#include <string>

namespace Config {
namespace {

constexpr int32_t kRowCount = 785;
constexpr int32_t kFirstTwoLetter = 5;      // "aa"
constexpr int32_t kFirstThreeLetter = 681;  // "aaa"
constexpr const char* kSingleLetters[] = {"", "K", "M", "B", "T"};

char Letter(int32_t index) {
    return static_cast<char>('a' + index);
}

std::string UnitOf(int32_t row) {
    if (row < kFirstTwoLetter) return kSingleLetters[row];
    if (row < kFirstThreeLetter) {
        const int32_t m = row - kFirstTwoLetter;
        return {Letter(m / 26), Letter(m % 26)};
    }
    // The three-letter block begins with a doubled letter: "aaz" is followed by "bba".
    const int32_t m = row - kFirstThreeLetter;
    return {Letter(m / 26), Letter(m / 26), Letter(m % 26)};
}

}  // namespace

void UnitsConfig::InitData() {
    for (int32_t row = 0; row < kRowCount; ++row)
        AddRow(std::to_string(row), UnitsCell(UnitOf(row)));
}

}  // namespace Config
