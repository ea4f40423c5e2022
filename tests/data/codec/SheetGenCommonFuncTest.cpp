/*
 * Pins down how delimited text is parsed into lists, dictionaries and vectors. Each parser takes
 * the text with its separators, and a rejected text shows up as nullopt, which stays distinct from
 * an empty container. Blank text, missing parts and surplus parts are treated differently from one
 * parser to the next, so each kind has its own expectations.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/SheetGenCommonFunc.h"

namespace {

using F = SheetGenCommonFunc;

// Flattens a dictionary in enumeration order, so a comparison checks order as well as content:
// "3:4,1:2" must list key 3 before key 1. A rejected parse passes through as nullopt instead of
// becoming an empty list.
template <class K, class V>
std::optional<std::vector<std::pair<K, V>>> Entries(const std::optional<engine::Dictionary<K, V>>& map) {
    if (!map) return std::nullopt;
    std::vector<std::pair<K, V>> out;
    for (const auto& [k, v] : *map)
        out.emplace_back(k, v);
    return out;
}

using IntList = std::optional<std::vector<int32_t>>;

TEST(SheetGenCommonFuncTest, Lists) {
    // Uppercase NULL gives an empty list, while blank text and lowercase null are rejected. One
    // bad item rejects the whole list; 2147483648 is one above the int32_t maximum.
    const std::pair<const char*, IntList> ints[] = {
        {"NULL", std::vector<int32_t>{}},
        {"", std::nullopt},
        {"1,-2, 3 ,+4", std::vector<int32_t>{1, -2, 3, 4}},
        {"1,,2", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& [text, expected] : ints)
        EXPECT_EQ(F::GetListInt(text, ','), expected) << '"' << text << '"';

    EXPECT_EQ(F::GetListFloat("1.5;-2e1; .25", ';'), (std::vector<float>{1.5f, -20.0f, 0.25f}));
    EXPECT_EQ(F::GetListFloat("1,5", ';'), std::nullopt) << "numbers are invariant: the decimal point is '.'";
    EXPECT_EQ(F::GetListFloat("", ';'), std::nullopt);
    EXPECT_EQ(F::GetListFloat("NULL", ';'), std::nullopt);

    // Blank text is one empty item here, not a failure, and items keep their spaces.
    EXPECT_EQ(F::GetListString("", ','), std::vector<std::string>{""});
    EXPECT_EQ(F::GetListString("a,,b, ", ','), (std::vector<std::string>{"a", "", "b", " "}));
}

TEST(SheetGenCommonFuncTest, Maps) {
    using IntInt = std::optional<std::vector<std::pair<int32_t, int32_t>>>;
    // A pair without a separator gets value 0, but "1:" has a blank value part and fails. A blank
    // key reads as 0, a third part is ignored, and a repeated key rejects the whole text.
    const std::pair<const char*, IntInt> cases[] = {
        {"", IntInt{{{0, 0}}}},   {"3:4,1:2", IntInt{{{3, 4}, {1, 2}}}},
        {"7", IntInt{{{7, 0}}}},  {"1:2:9", IntInt{{{1, 2}}}},
        {":5", IntInt{{{0, 5}}}}, {"1:2,1:3", std::nullopt},
        {"x:1", std::nullopt},    {"1:", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Entries(F::GetDictIntInt(text, ',', ':')), expected) << '"' << text << '"';

    using StrStr = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Entries(F::GetDictStringString("", ';', '=')), (StrStr{{"", ""}}));
    EXPECT_EQ(Entries(F::GetDictStringString("a=b;c", ';', '=')), (StrStr{{"a", "b"}, {"c", ""}}));
    EXPECT_EQ(Entries(F::GetDictStringString("a=1;a=2", ';', '=')), std::nullopt);
    EXPECT_EQ(Entries(F::GetDictIntFloat("2:0.5", ',', ':')),
              (std::vector<std::pair<int32_t, float>>{{2, 0.5f}}));
    EXPECT_EQ(Entries(F::GetDictIntString("2:x y", ',', ':')),
              (std::vector<std::pair<int32_t, std::string>>{{2, "x y"}}));
    EXPECT_EQ(Entries(F::GetDictStringInt("hp:10,:3", ',', ':')),
              (std::vector<std::pair<std::string, int32_t>>{{"hp", 10}, {"", 3}}));
    EXPECT_EQ(Entries(F::GetDictStringFloat("x:abc", ',', ':')), std::nullopt);
}

TEST(SheetGenCommonFuncTest, Vectors) {
    // Surplus components are dropped; too few reject the vector.
    EXPECT_EQ(F::GetVector2("1,2,3", ','), engine::Vector2(1, 2));
    EXPECT_EQ(F::GetVector3("1,2", ','), std::nullopt);
    EXPECT_EQ(F::GetVector4("1,2,3,-4", ','), engine::Vector4(1, 2, 3, -4));
    EXPECT_EQ(F::GetVector3("1,b,3", ','), std::nullopt);

    // Blank text and blank items are tolerated for two components, unlike the longer vectors
    // below.
    EXPECT_EQ(F::GetListVector2("", ';', ','), std::vector<engine::Vector2>{});
    EXPECT_EQ(F::GetListVector2("1,2;;3,4;", ';', ','), (std::vector<engine::Vector2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(F::GetListVector3("", ';', ','), std::nullopt);
    EXPECT_EQ(F::GetListVector3("1,2,3;4,5,6", ';', ','),
              (std::vector<engine::Vector3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(F::GetListVector4("1,2,3,4;", ';', ','), std::nullopt) << "an empty item is not skipped";
}

}  // namespace
