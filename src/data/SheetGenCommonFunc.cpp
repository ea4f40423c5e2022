/*
 * Turns delimited text into lists, maps and vectors through a few shared templates. Split cuts the
 * text into views, ParseNumber or ParsePart converts each piece, and the first piece that fails
 * makes the whole result empty, so no caller receives half a list. The public methods mostly
 * choose the element types and pass their separators on.
 */
#include "data/SheetGenCommonFunc.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace {

// The parts are views into the given text and must not outlive it. There is always at least one
// part: "" gives one empty part, and "1,,2," gives "1", "", "2" and "".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhite = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhite);
    // Leaving here for blank text guarantees that the search from the end below finds a character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes "-" but not "+"
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    else
        result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12a" fails, and so does "1.5" for an integer, because
    // reading stops at the point. A value out of range, such as 3000000000 for int32_t, also gives
    // no result.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A key or value of the map parsers: text as it stands, or a number.
template <class T>
std::optional<T> ParsePart(std::string_view text) {
    // Text is not trimmed, so " a" and "a" are different keys, while numeric keys 1 and " 1" are
    // the same.
    if constexpr (std::is_same_v<T, std::string>)
        return std::string(text);
    else
        return ParseNumber<T>(text);
}

template <class K, class V>
std::optional<engine::Dictionary<K, V>> ParseDict(const std::string& str, char split1, char split2) {
    engine::Dictionary<K, V> map;
    for (const std::string_view entry : Split(str, split1)) {
        const std::vector<std::string_view> parts = Split(entry, split2);
        // Reading parts[0] is valid because Split never returns an empty vector. An empty key
        // becomes the default of its type, so "" gives a map with one default entry, not an empty
        // map, and "1:2," with ',' and ':' gives 1 to 2 and 0 to 0.
        const std::optional<K> key = parts[0].empty() ? std::optional<K>(K{}) : ParsePart<K>(parts[0]);
        // A missing value differs from an empty one: "3" gives value 0, but "3:" has an empty
        // second part, which is no number and fails the whole map. For text values both give an
        // empty string.
        std::optional<V> value = parts.size() < 2 ? std::optional<V>(V{}) : ParsePart<V>(parts[1]);
        if (!key || !value || !map.Add(*key, std::move(*value))) return std::nullopt;
    }
    return map;
}

template <class T>
std::optional<std::vector<T>> ParseList(const std::string& str, char split) {
    std::vector<T> list;
    for (const std::string_view part : Split(str, split)) {
        const std::optional<T> value = ParseNumber<T>(part);
        // An empty part is no number, so both "" and "1,2," give no list.
        if (!value) return std::nullopt;
        list.push_back(*value);
    }
    return list;
}

template <int N>
std::optional<glm::vec<N, float>> ParseVector(std::string_view text, char split) {
    const std::vector<std::string_view> parts = Split(text, split);
    // Only the first N parts are converted: with N = 2, "1,2,x" gives (1, 2), while "1" fails.
    if (parts.size() < static_cast<size_t>(N)) return std::nullopt;
    glm::vec<N, float> v;
    for (int i = 0; i < N; ++i) {
        const std::optional<float> value = ParseNumber<float>(parts[static_cast<size_t>(i)]);
        if (!value) return std::nullopt;
        v[i] = *value;
    }
    return v;
}

template <int N>
std::optional<std::vector<glm::vec<N, float>>> ParseVectors(const std::string& str, char split1, char split2,
                                                            bool skipEmpty) {
    std::vector<glm::vec<N, float>> list;
    for (const std::string_view item : Split(str, split1)) {
        // Only items of length zero are skipped; one holding a blank still fails. With skipping,
        // "" gives an empty list and "1,2;" one vector; without it, both fail.
        if (skipEmpty && item.empty()) continue;
        const auto v = ParseVector<N>(item, split2);
        if (!v) return std::nullopt;
        list.push_back(*v);
    }
    return list;
}

}  // namespace

std::optional<std::vector<int32_t>> SheetGenCommonFunc::GetListInt(const std::string& str, char split) {
    // The comparison is exact, so "null" or " NULL" goes on to the number parser and fails.
    // GetListFloat has no such case.
    if (str == "NULL") return std::vector<int32_t>{};
    return ParseList<int32_t>(str, split);
}

std::optional<std::vector<float>> SheetGenCommonFunc::GetListFloat(const std::string& str, char split) {
    return ParseList<float>(str, split);
}

std::vector<std::string> SheetGenCommonFunc::GetListString(const std::string& str, char split) {
    const std::vector<std::string_view> parts = Split(str, split);
    // Copies the views into strings, so the result does not depend on str afterwards.
    return {parts.begin(), parts.end()};
}

std::optional<engine::Dictionary<int32_t, int32_t>> SheetGenCommonFunc::GetDictIntInt(const std::string& str,
                                                                                      char split1,
                                                                                      char split2) {
    return ParseDict<int32_t, int32_t>(str, split1, split2);
}
std::optional<engine::Dictionary<int32_t, float>> SheetGenCommonFunc::GetDictIntFloat(const std::string& str,
                                                                                      char split1,
                                                                                      char split2) {
    return ParseDict<int32_t, float>(str, split1, split2);
}
std::optional<engine::Dictionary<int32_t, std::string>> SheetGenCommonFunc::GetDictIntString(
    const std::string& str, char split1, char split2) {
    return ParseDict<int32_t, std::string>(str, split1, split2);
}
std::optional<engine::Dictionary<std::string, int32_t>> SheetGenCommonFunc::GetDictStringInt(
    const std::string& str, char split1, char split2) {
    return ParseDict<std::string, int32_t>(str, split1, split2);
}
std::optional<engine::Dictionary<std::string, float>> SheetGenCommonFunc::GetDictStringFloat(
    const std::string& str, char split1, char split2) {
    return ParseDict<std::string, float>(str, split1, split2);
}
std::optional<engine::Dictionary<std::string, std::string>> SheetGenCommonFunc::GetDictStringString(
    const std::string& str, char split1, char split2) {
    return ParseDict<std::string, std::string>(str, split1, split2);
}

std::optional<engine::Vector2> SheetGenCommonFunc::GetVector2(const std::string& str, char split) {
    return ParseVector<2>(str, split);
}
std::optional<engine::Vector3> SheetGenCommonFunc::GetVector3(const std::string& str, char split) {
    return ParseVector<3>(str, split);
}
std::optional<engine::Vector4> SheetGenCommonFunc::GetVector4(const std::string& str, char split) {
    return ParseVector<4>(str, split);
}

std::optional<std::vector<engine::Vector2>> SheetGenCommonFunc::GetListVector2(const std::string& str,
                                                                               char split1, char split2) {
    return ParseVectors<2>(str, split1, split2, true);
}
std::optional<std::vector<engine::Vector3>> SheetGenCommonFunc::GetListVector3(const std::string& str,
                                                                               char split1, char split2) {
    return ParseVectors<3>(str, split1, split2, false);
}
std::optional<std::vector<engine::Vector4>> SheetGenCommonFunc::GetListVector4(const std::string& str,
                                                                               char split1, char split2) {
    return ParseVectors<4>(str, split1, split2, false);
}
