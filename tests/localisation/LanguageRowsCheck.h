#pragma once
// Checks shared by the tests of the language-row blocks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "localisation/LanguageRows.h"

namespace language_rows {

// The five texts of a row with their language names, for messages.
struct Column {
    const char* language;
    const char* text;
};
inline std::vector<Column> Columns(const Config::LanguageRow& row) {
    return {{"Chinese", row.Chinese},
            {"ChineseTraditional", row.ChineseTraditional},
            {"Japanese", row.Japanese},
            {"Korean", row.Korean},
            {"English", row.English}};
}

inline std::vector<std::string> KeysOf(std::span<const Config::LanguageRow> rows) {
    std::vector<std::string> keys;
    for (const auto& row : rows)
        keys.emplace_back(row.key);
    return keys;
}

// The numbers of the "{n}" items of a text; a brace that is not part of one is reported as -1.
inline std::set<int> Placeholders(std::string_view text) {
    std::set<int> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t end = i + 1;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9')
                ++end;
            if (end > i + 1 && end < text.size() && text[end] == '}') {
                found.insert(std::stoi(std::string(text.substr(i + 1, end - i - 1))));
                i = end;
                continue;
            }
            found.insert(-1);
        } else if (text[i] == '}') {
            found.insert(-1);
        }
    }
    return found;
}

// Every "<color=#rrggbb>" is closed by "</color>" before the next one opens, and nothing else closes.
inline bool ColourTagsBalanced(std::string_view text) {
    constexpr std::string_view kOpen = "<color=#";
    constexpr std::string_view kClose = "</color>";
    bool open = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, kOpen.size()) == kOpen) {
            const std::string_view colour = text.substr(i + kOpen.size(), 7);
            if (open || colour.size() < 7 || colour[6] != '>') return false;
            for (char c : colour.substr(0, 6)) {
                if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
            }
            open = true;
        } else if (text.substr(i, kClose.size()) == kClose) {
            if (!open) return false;
            open = false;
        }
    }
    return !open;
}

// Every text of the block is filled, except Korean and English of the rows in `emptyInKoreanAndEnglish`,
// which are empty; no NoUse note is null.
inline void ExpectTextsFilled(std::span<const Config::LanguageRow> rows,
                              const std::set<std::string>& emptyInKoreanAndEnglish = {}) {
    for (const auto& row : rows) {
        ASSERT_NE(row.NoUse, nullptr) << row.key;
        const bool emptyRow = emptyInKoreanAndEnglish.contains(row.key);
        for (const Column& column : Columns(row)) {
            ASSERT_NE(column.text, nullptr) << row.key << " " << column.language;
            const bool mayBeEmpty = emptyRow && (std::string_view(column.language) == "Korean" ||
                                                 std::string_view(column.language) == "English");
            if (mayBeEmpty)
                EXPECT_STREQ(column.text, "") << row.key << " must show empty in " << column.language;
            else
                EXPECT_STRNE(column.text, "") << row.key << " has no " << column.language << " text";
        }
    }
}

// The rows in `withZero` carry exactly "{0}" in every language; every other row carries none. Each
// text also formats with the caller's value without error.
inline void ExpectPlaceholders(std::span<const Config::LanguageRow> rows,
                               const std::set<std::string>& withZero) {
    for (const auto& row : rows) {
        const std::set<int> expected = withZero.contains(row.key) ? std::set<int>{0} : std::set<int>{};
        for (const Column& column : Columns(row)) {
            EXPECT_EQ(Placeholders(column.text), expected)
                << row.key << " " << column.language << ": " << column.text;
            EXPECT_TRUE(engine::TryFormat(column.text, "x").has_value()) << row.key << " " << column.language;
        }
    }
}

// Texts the game quotes, by key: English as given.
struct Quoted {
    const char* key;
    const char* english;
};
inline void ExpectQuotedEnglish(std::span<const Config::LanguageRow> rows, std::span<const Quoted> quoted) {
    for (const Quoted& q : quoted) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const Config::LanguageRow& r) {
            return std::string_view(r.key) == q.key;
        });
        ASSERT_NE(row, rows.end()) << q.key;
        EXPECT_STREQ(row->English, q.english) << q.key;
    }
}

}  // namespace language_rows
