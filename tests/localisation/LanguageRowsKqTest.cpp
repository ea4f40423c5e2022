/*
 * Pins the table from Config::LanguageRowsKq() from four sides: key order, text in every language,
 * placeholder numbers and a set of exact texts. Expand turns short key runs into full key lists,
 * which serve both the order test and the placeholder test. Placeholders reduces a text to the set
 * of item numbers it uses, so translations may reorder or repeat items and still agree. Each test
 * reads the table for itself and changes nothing shared, so the tests do not depend on their
 * order.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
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

// A run of keys "prefix01" ... "prefixNN"; without numbers the prefix is the whole key.
struct KeyRun {
    const char* prefix;
    // Zero marks a lone key, so a numbered run cannot start at 0: {"kq_ufo"} gives "kq_ufo", while
    // {"kq_ufo", 1, 5} gives "kq_ufo01" to "kq_ufo05".
    int first = 0;
    int last = 0;
};

std::vector<std::string> Expand(std::initializer_list<KeyRun> runs) {
    std::vector<std::string> keys;
    for (const KeyRun& run : runs) {
        if (run.first == 0) {
            keys.emplace_back(run.prefix);
            continue;
        }
        // The last number is included; a run whose last lies below its first adds no key.
        for (int n = run.first; n <= run.last; ++n) {
            // Only numbers below 10 get the extra zero, so {"kq_diamondshop", 1, 11} goes on from
            // "kq_diamondshop09" to "kq_diamondshop10" and "kq_diamondshop11".
            keys.push_back(std::string(run.prefix) + (n < 10 ? "0" : "") + std::to_string(n));
        }
    }
    return keys;
}

// The numbers of the "{n}" items of a text; none when a brace is not part of a well-formed item.
std::optional<std::set<int>> Placeholders(std::string_view text) {
    std::set<int> found;
    for (size_t i = 0; i < text.size(); ++i) {
        // The closing brace of a well-formed item is skipped below, so one met here has no opening
        // brace.
        if (text[i] == '}') return std::nullopt;
        if (text[i] != '{') continue;
        // Exactly one digit fits between the braces: "{0}" passes, while "{0", "{}" and "{10}" are
        // refused. The size test must come first, as it keeps the two reads ahead inside the text.
        // The cast is needed because isdigit is undefined for negative values, which bytes of
        // UTF-8 text can be where char is signed.
        if (i + 2 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 1])) ||
            text[i + 2] != '}') {
            return std::nullopt;
        }
        found.insert(text[i + 1] - '0');
        // Lands on the closing brace, and the loop's own step passes it; without this the brace
        // would count as a stray one.
        i += 2;
    }
    // A text without braces gives an empty set, which is a valid result and not the same as none.
    return found;
}

TEST(LanguageRowsKqTest, KeysAreTheBlockInTableOrder) {
    const std::vector<std::string> expected = Expand({
        {"kq_mainbutton"},
        {"kq_speedup"},
        {"kq_bonustip"},
        {"kq_delete"},
        {"kq_delete_dec01"},
        {"kq_yes"},
        {"kq_no"},
        {"kq_energy", 1, 4},
        {"kq_idiomdec", 1, 2},
        {"kq_tip"},
        {"kq_freelvup", 1, 3},
        {"kq_levelclear", 1, 3},
        {"kq_unlock01"},
        {"kq_unlock03"},
        {"kq_unlock04"},
        {"kq_offline", 1, 4},
        {"kq_settings", 1, 5},
        {"kq_login", 1, 5},
        {"kq_slot", 1, 6},
        {"kq_speedupdec", 1, 4},
        {"kq_ufo", 1, 5},
        {"kq_sidepagebut01"},
        {"kq_sidepagebut02"},
        {"kq_combinezonefull"},
        {"kq_wordfull"},
        {"kq_loading"},
        {"kq_sucbuy"},
        {"kq_got"},
        {"kq_get"},
        {"kq_levelclear"},
        {"kq_score", 1, 9},
        {"kq_restart", 1, 3},
        {"kq_diamondshop", 1, 11},
        {"kq_adfail"},
        {"kq_pushtip01"},
        {"kq_pushtip02"},
        {"kq_pushtip01head"},
        {"kq_pushtip02head"},
        {"kq_slotitem", 1, 7},
        {"kq_buydiamondsuccess"},
        {"kq_buydiamondfail"},
        {"kq_buydiamondduplicate"},
        {"kq_subscribe", 1, 14},
        {"kq_shopload"},
        {"kq_adremove", 1, 3},
        {"kq_slotfail"},
        {"kq_demo", 1, 3},
        {"kq_logout01"},
        {"kq_logout02"},
        {"kq_present", 1, 4},
        {"kq_idiomtip01"},
        {"kq_idiomtip02"},
        {"kq_presenttip01"},
        {"kq_idiomexp01"},
        {"kq_idiomexp02"},
        {"kq_guild", 1, 9},
        {"kq_guildfill", 1, 3},
        {"kq_tip", 2, 16},
        {"kq_freediamond01"},
        {"kq_freediamond02"},
        {"kq_appname"},
        {"kq_newguild", 1, 6},
        {"kq_pause01"},
        {"kq_help", 1, 12},
        {"kq_cleardata01"},
        {"kq_freesupertip", 1, 3},
        {"kq_exchange", 1, 5},
        {"kq_newword", 1, 10},
        {"kq_superpresent", 1, 6},
        {"kq_bonusmission", 1, 42},
        {"kq_rebirth", 1, 8},
        {"kq_missionname", 1, 15},
        {"kq_cat", 1, 6},
        {"kq_ufo"},
        {"kq_delete02"},
    });
    // Guards the list above against a slip in a run, before it is used to judge the table.
    ASSERT_EQ(expected.size(), 279u);

    // Comparing whole vectors catches a missing, extra, repeated or moved key alike.
    EXPECT_EQ(KeysOf(Config::LanguageRowsKq()), expected);
}

TEST(LanguageRowsKqTest, EveryLanguageHasTextAndNoRowHasANote) {
    for (const LanguageRow& row : Config::LanguageRowsKq()) {
        for (const Column& column : Columns(row)) {
            // A null text differs from "" for EXPECT_STRNE, so that check alone would let a
            // missing translation pass.
            ASSERT_NE(column.text, nullptr) << row.key << " " << column.language;
            EXPECT_STRNE(column.text, "") << row.key << " shows nothing in " << column.language;
        }
        ASSERT_NE(row.NoUse, nullptr) << row.key;
        EXPECT_STREQ(row.NoUse, "") << row.key;
    }
}

// A key that is not in the map must have no placeholder in any language, so a text that gains an
// item needs an entry here too. The sets must match exactly: "{0}" alone fails for kq_exchange04,
// which needs 0, 1 and 2.
TEST(LanguageRowsKqTest, PlaceholdersAreThoseTheCallersFill) {
    const std::set<int> none;
    const std::set<int> first = {0};
    const std::set<int> three = {0, 1, 2};
    std::map<std::string, std::set<int>> expected;
    for (const std::string& key : Expand({
             {"kq_levelclear"},     {"kq_score", 7, 9},    {"kq_diamondshop01"},  {"kq_diamondshop03"},
             {"kq_diamondshop04"},  {"kq_diamondshop09"},  {"kq_slotitem", 1, 7}, {"kq_subscribe07"},
             {"kq_subscribe08"},    {"kq_guild01"},        {"kq_settings03"},     {"kq_cleardata01"},
             {"kq_freesupertip03"}, {"kq_newword07"},      {"kq_rebirth05"},      {"kq_bonusmission25"},
             {"kq_bonusmission33"}, {"kq_bonusmission37"}, {"kq_bonusmission38"}, {"kq_missionname", 1, 14},
         })) {
        expected[key] = first;
    }
    for (const char* key : {"kq_exchange04", "kq_superpresent06", "kq_bonusmission03", "kq_bonusmission34"}) {
        expected[key] = three;
    }

    for (const LanguageRow& row : Config::LanguageRowsKq()) {
        const auto it = expected.find(row.key);
        for (const Column& column : Columns(row)) {
            // A pointer, so that the exception below can swap the expectation for one column and
            // leave the map entry as it is for the row's other languages.
            const std::set<int>* want = it == expected.end() ? &none : &it->second;
            // The Korean mission-count line names the count only.
            if (std::string_view(row.key) == "kq_bonusmission03" &&
                std::string_view(column.language) == "Korean") {
                want = &first;
            }
            const auto got = Placeholders(column.text);
            // Stops the test here because the next line dereferences the result, which is
            // undefined for an empty optional.
            ASSERT_TRUE(got.has_value()) << row.key << " has a malformed placeholder in " << column.language;
            EXPECT_EQ(*got, *want) << row.key << " in " << column.language;
            EXPECT_TRUE(ColourTagsBalanced(column.text))
                << row.key << " has an unclosed colour tag in " << column.language;
        }
    }
}

TEST(LanguageRowsKqTest, QuotedTextsStandAsGiven) {
    struct Quoted {
        const char* key;
        // A pointer to member picks the language, so one table can quote different columns of the
        // same row, as kq_settings04 does.
        const char* LanguageRow::*column;
        const char* text;
    };
    const Quoted quoted[] = {
        {"kq_yes", &LanguageRow::English, "Yes"},
        {"kq_no", &LanguageRow::English, "Never mind"},
        {"kq_settings03", &LanguageRow::English,
         "Are you sure you want to switch to <color=#3a3a3a>{0}</color>?"},
        {"kq_settings04", &LanguageRow::Chinese, "简体中文"},
        {"kq_settings04", &LanguageRow::ChineseTraditional, "繁體中文"},
        {"kq_settings04", &LanguageRow::Japanese, "日本語"},
        {"kq_settings04", &LanguageRow::Korean, "한국어"},
        {"kq_settings04", &LanguageRow::English, "English"},
        {"kq_tip13", &LanguageRow::English, "Language switch succeeded!"},
        {"kq_tip10", &LanguageRow::English, "Speed-up success"},
        {"kq_adfail", &LanguageRow::English, "Please wait while the AD is being initialized"},
        {"kq_slotfail", &LanguageRow::English, "You did not win this time, please try again"},
        {"kq_slot05", &LanguageRow::English, "Free"},
        {"kq_get", &LanguageRow::English, "Receive"},
        {"kq_got", &LanguageRow::English, "Received"},
        {"kq_bonusmission14", &LanguageRow::English, "Refresh at 0:00 every day"},
        {"kq_bonusmission15", &LanguageRow::English, "Refresh at 0:00 every Monday"},
        {"kq_bonusmission40", &LanguageRow::English, "Get the reward successfully"},
    };
    // Holds views of the keys and addresses of the rows without copying them, so the table's
    // storage must outlive the loop that fills this map.
    std::map<std::string_view, const LanguageRow*> rows;
    for (const LanguageRow& row : Config::LanguageRowsKq())
        rows[row.key] = &row;

    for (const Quoted& q : quoted) {
        const auto it = rows.find(q.key);
        ASSERT_NE(it, rows.end()) << q.key;
        // Reads the chosen column of the found row and compares characters, not addresses.
        EXPECT_STREQ(it->second->*q.column, q.text) << q.key;
    }
}

}  // namespace
