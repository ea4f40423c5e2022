/*
 * Checks the talk lines from Config::LanguageRowsT() against kGroups, which lists the groups in
 * table order with their sizes. GroupKey builds each key from a group and a number, and both the
 * order test and the note test rely on it. The remaining tests look at the texts themselves: what
 * may stand in a line, and the exact English of the litter group.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/LanguageRows.h"
#include "localisation/LanguageRowsCheck.h"

namespace {

using Config::LanguageRow;
using language_rows::ColourTagsBalanced;
using language_rows::Column;
using language_rows::Columns;
using language_rows::KeysOf;

// One talk group: "prefix01" ... "prefixNN".
struct Group {
    const char* prefix;
    // Numbers run from 1 to this value inclusive.
    int count;
};

constexpr Group kGroups[] = {
    {"t_nondoctor_", 5},   {"t_poor_d_", 5},    {"t_poor_p_", 5},    {"t_ocd_d_", 5},
    {"t_ocd_p_", 5},       {"t_bighead_d_", 5}, {"t_bighead_p_", 5}, {"t_cosplay_d_", 5},
    {"t_cosplay_p_", 5},   {"t_phone_d_", 5},   {"t_phone_p_", 5},   {"t_frog_d_", 5},
    {"t_frog_p_", 5},      {"t_zombie_d_", 5},  {"t_zombie_p_", 5},  {"t_reception_d_", 3},
    {"t_reception_p_", 3}, {"t_trash_p_", 5},
};

std::string GroupKey(const Group& group, int n) {
    // The padding has to be a std::string, since two plain character pointers cannot be added;
    // "t_trash_p_" with 1 gives "t_trash_p_01".
    return group.prefix + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

TEST(LanguageRowsTTest, KeysAreTheTalkGroupsInTableOrder) {
    std::vector<std::string> expected;
    for (const Group& group : kGroups) {
        for (int n = 1; n <= group.count; ++n)
            expected.push_back(GroupKey(group, n));
    }
    // Sixteen groups of 5 and two of 3 make 80 + 6 = 86.
    ASSERT_EQ(expected.size(), 86u);

    EXPECT_EQ(KeysOf(Config::LanguageRowsT()), expected);
}

TEST(LanguageRowsTTest, LinesAreTypedAsTheyStand) {
    for (const LanguageRow& row : Config::LanguageRowsT()) {
        for (const Column& column : Columns(row)) {
            ASSERT_NE(column.text, nullptr) << row.key << " " << column.language;
            const std::string_view text = column.text;
            EXPECT_FALSE(text.empty()) << row.key << " says nothing in " << column.language;
            // Talk lines are shown unformatted, so no brace may stand in them.
            EXPECT_EQ(text.find_first_of("{}"), std::string_view::npos)
                << row.key << " in " << column.language;
            EXPECT_TRUE(ColourTagsBalanced(text))
                << row.key << " has an unclosed colour tag in " << column.language;
        }
    }
}

TEST(LanguageRowsTTest, OnlyTheFirstLineOfAGroupCarriesANote) {
    std::map<std::string, bool> firstOfGroup;
    for (const Group& group : kGroups) {
        for (int n = 1; n <= group.count; ++n)
            firstOfGroup[GroupKey(group, n)] = n == 1;
    }
    for (const LanguageRow& row : Config::LanguageRowsT()) {
        ASSERT_NE(row.NoUse, nullptr) << row.key;
        // The note must be empty exactly when the line is not its group's first: "t_poor_d_01"
        // needs one and "t_poor_d_02" must not have one. The lookup adds false for an unknown key,
        // so such a row is expected to have no note.
        EXPECT_EQ(std::string_view(row.NoUse).empty(), !firstOfGroup[row.key]) << row.key;
    }
}

TEST(LanguageRowsTTest, LitterLinesAreTheGivenOnes) {
    const std::map<std::string_view, std::string_view> english = {
        {"t_trash_p_01",
         "<color=#8e44ad>This hospital is so dirty</color>, I don't want to see a doctor here!"},
        {"t_trash_p_02", "<color=#8e44ad>There's too much rubbish!</color> I don't want to be treated here"},
        {"t_trash_p_03", "Oh, my God. <color=#8e44ad>I'll go to the hospital next door</color>"},
        {"t_trash_p_04", "I have cleanliness. <color=#8e44ad>It's disgusting to be so dirty</color>"},
        {"t_trash_p_05", "<color=#8e44ad>Can you clean it up? </color>I'll come back after I clean up"},
    };
    // Rows outside the litter group are skipped, so a missing litter line would go unnoticed
    // without this count; it must reach 5.
    size_t seen = 0;
    for (const LanguageRow& row : Config::LanguageRowsT()) {
        const auto it = english.find(row.key);
        if (it == english.end()) continue;
        ++seen;
        EXPECT_EQ(std::string_view(row.English), it->second) << row.key;
        for (const Column& column : Columns(row)) {
            // The coloured part may fall anywhere in a translation, so only the presence of the
            // opening tag is required.
            EXPECT_NE(std::string_view(column.text).find("<color=#8e44ad>"), std::string_view::npos)
                << row.key << " loses its highlight in " << column.language;
        }
    }
    EXPECT_EQ(seen, english.size());
}

}  // namespace
