/*
 * Checks the first half of the h block of language rows against tables kept here: 500 keys in
 * order, a text in each of the five languages, matched colour tags, the items each text takes and
 * the English wording of a quoted selection. Expand turns the compact key ranges into full keys,
 * both for the expected key list and for the set of keys whose texts take one value. Each test
 * asks Config::LanguageRowsH1() for the rows itself, so no test depends on another having run.
 */
#include <gtest/gtest.h>

#include <cctype>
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
using language_rows::ExpectQuotedEnglish;
using language_rows::KeysOf;
using language_rows::Quoted;

// prefix + number (zero-padded to width) + suffix, for every number from first to last; a range with
// width 0 is the prefix alone.
struct KeyRange {
    const char* prefix;
    // The defaults let an entry such as {"h_patient"} give the prefix only.
    int first = 0;
    int last = 0;
    // Has to be at least the number of digits in last, since Expand subtracts the digit count from
    // it; 0 makes Expand ignore first, last and suffix.
    int width = 0;
    // Comes after the number, so "b" gives a second series of h_keshi_desc_ keys beside the one
    // without a suffix.
    const char* suffix = "";
};

// The first half of the h block, from h_hire_01 to h_powerdesc80, in table order.
constexpr KeyRange kH1Keys[] = {
    {"h_hire_", 1, 6, 2},
    {"h_keshi_", 1, 8, 2},
    {"h_keshi_desc_", 1, 19, 2},
    {"h_keshi_desc_", 1, 19, 2, "b"},
    {"h_keshi_desc02", 1, 9, 3},
    {"h_patient_", 1, 8, 2},
    {"h_patient_desc_01_", 1, 5, 2},
    {"h_patient_desc_02_", 1, 1, 2},
    {"h_patient_desc_03_", 1, 1, 2},
    {"h_patient_desc_04_", 1, 5, 2},
    {"h_patient_desc_05_", 1, 5, 2},
    {"h_patient_desc_06_", 1, 1, 2},
    {"h_patient_desc_07_", 1, 5, 2},
    {"h_patient_desc_08_", 1, 5, 2},
    {"h_unlockdep_", 1, 6, 2},
    {"h_item_", 1, 12, 2},
    {"h_patient"},
    {"h_staff"},
    {"h_department"},
    {"h_buttontext_", 1, 5, 2},
    {"h_levelup_01"},
    {"h_ownd"},
    {"h_slotdesc"},
    {"h_tip", 1, 31, 2},
    {"h_pushtitle01"},
    {"h_pushtitle02"},
    {"h_missionname_", 1, 29, 2},
    {"h_gender"},
    {"h_data"},
    {"h_name_man_", 1, 31, 2},
    {"h_name_woman_", 1, 40, 2},
    {"h_name_npc_", 1, 5, 2},
    {"h_desc_doctor_", 1, 20, 2},
    {"h_desc_nurse_", 1, 20, 2},
    {"h_desc_handyman_", 1, 5, 2},
    {"h_desc_cleaner_", 1, 5, 2},
    {"h_desc_cook_", 1, 3, 2},
    {"h_desc_serve_", 1, 3, 2},
    {"h_desc_director"},
    {"h_desc_emer-nurse_", 1, 3, 2},
    {"h_desc_frontdesc_", 1, 3, 2},
    {"h_help", 1, 14, 2},
    {"h_powername", 1, 77, 2},
    {"h_powerdesc", 1, 80, 2},
};

// Both ends are included: {"h_keshi_desc_", 1, 19, 2, "b"} gives 19 keys, h_keshi_desc_01b to
// h_keshi_desc_19b. In "h_keshi_desc02" the 02 belongs to the prefix, so with width 3 the first
// key is h_keshi_desc02001.
std::vector<std::string> Expand(const KeyRange& range) {
    if (range.width == 0) return {range.prefix};
    std::vector<std::string> keys;
    for (int n = range.first; n <= range.last; ++n) {
        std::string number = std::to_string(n);
        // With width 2, the number 7 gets 2 - 1 = 1 zero and becomes "07", while 19 gets none. The
        // subtraction is unsigned, so a number longer than the width would wrap to a huge count.
        number.insert(0, static_cast<size_t>(range.width) - number.size(), '0');
        keys.push_back(range.prefix + number + range.suffix);
    }
    return keys;
}

// The "{n}" items of a text; false when a brace stands outside such an item.
bool Placeholders(std::string_view text, std::set<std::string>& items) {
    // Only adds to items, so the caller passes an empty set for each text. What was found before a
    // stray brace stays in it when the result is false.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') return false;
        if (text[i] != '{') continue;
        // The length is tested first, so the two reads after it stay inside the text: for "{0" it
        // is 0 + 2 >= 2 and the answer is false. Exactly one digit is accepted, so "{10}" is
        // refused.
        if (i + 2 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 1])) ||
            text[i + 2] != '}')
            return false;
        items.insert(std::string(text.substr(i, 3)));
        // Steps over the digit and the closing brace; otherwise the next round but one would meet
        // that brace and take it for a stray one.
        i += 2;
    }
    return true;
}

TEST(LanguageRowsH1Test, KeysAreTheFirstHalfOfTheHBlockInTableOrder) {
    std::vector<std::string> expected;
    for (const KeyRange& range : kH1Keys) {
        // The loop keeps the vector returned by Expand alive until it ends, so its strings can be
        // moved out.
        for (std::string& key : Expand(range))
            expected.push_back(std::move(key));
    }
    // Tests the ranges above before the rows: a mistyped bound changes the total and stops the
    // test here, instead of showing up as a long difference between two key lists.
    ASSERT_EQ(expected.size(), 500u);

    EXPECT_EQ(KeysOf(Config::LanguageRowsH1()), expected);
}

// Stricter on NoUse than ExpectTextsFilled, which only asks that it is not null; here it must also
// be empty.
TEST(LanguageRowsH1Test, EveryLanguageHasATextAndNoRowHasANote) {
    for (const LanguageRow& row : Config::LanguageRowsH1()) {
        ASSERT_NE(row.NoUse, nullptr) << row.key;
        EXPECT_STREQ(row.NoUse, "") << row.key << " carries a designer note";
        for (const Column& column : Columns(row)) {
            const char* text = column.text;
            // Has to be fatal and come before the colour check, which builds a string_view from
            // the pointer and must not get null.
            ASSERT_NE(text, nullptr) << row.key << " " << column.language;
            EXPECT_STRNE(text, "") << row.key << " has no " << column.language << " text";
            EXPECT_TRUE(ColourTagsBalanced(text)) << row.key << " " << column.language << ": " << text;
        }
    }
}

TEST(LanguageRowsH1Test, PlaceholdersAreTheOnesTheCallersFill) {
    // Keys whose texts take {0}, or {0} and {1}; every other text of the block takes no value.
    const std::set<std::string> one = [] {
        std::set<std::string> keys = {"h_hire_01", "h_tip05", "h_tip08", "h_tip11",
                                      "h_tip12",   "h_tip20", "h_tip22", "h_tip24"};
        // Adds 3 + 10 + 17 + 19 = 49 keys to the 8 above. The mission names are split in two
        // ranges because h_missionname_11 takes no value, and neither does h_missionname_29.
        for (const KeyRange& range :
             {KeyRange{"h_unlockdep_", 1, 3, 2}, KeyRange{"h_missionname_", 1, 10, 2},
              KeyRange{"h_missionname_", 12, 28, 2}, KeyRange{"h_powerdesc", 62, 80, 2}}) {
            for (std::string& key : Expand(range))
                keys.insert(std::move(key));
        }
        return keys;
    }();
    const std::set<std::string> two = {"h_tip06", "h_tip15", "h_tip23"};
    // Item names are shown as they stand (the name, " x ", the amount), so h_item_01 to h_item_09 take
    // no value either: a "{0}" there would show on screen.
    for (const LanguageRow& row : Config::LanguageRowsH1()) {
        // Stays empty for a key in neither set, so a text there with any item fails. No key stands
        // in both sets; if one did, the second line would win.
        std::set<std::string> expected;
        if (one.count(row.key)) expected = {"{0}"};
        if (two.count(row.key)) expected = {"{0}", "{1}"};
        for (const Column& column : Columns(row)) {
            // A new set for each language, so an item missing in one language is not hidden by the
            // same item in another.
            std::set<std::string> items;
            EXPECT_TRUE(Placeholders(column.text, items))
                << row.key << " " << column.language << " has a stray brace: " << column.text;
            EXPECT_EQ(items, expected) << row.key << " " << column.language << ": " << column.text;
        }
    }
}

// A quoted text has to match to the last character, colour tags included. The same text may stand
// under two keys, as Fannie does under h_name_woman_20 and h_name_woman_37. Changing an English
// text listed here means changing its entry too.
TEST(LanguageRowsH1Test, TextsTheGameQuotesStandAsQuoted) {
    const Quoted quotes[] = {
        {"h_hire_01", "On duty in {0}…"},
        {"h_keshi_01", "Poor Clinic"},
        {"h_keshi_04", "Anime-addiction Clinic"},
        {"h_keshi_05", "Huge-head Clinic"},
        {"h_keshi_07", "Frog Clinic"},
        {"h_keshi_08", "Zombie Clinic"},
        {"h_keshi_desc_01b",
         "The clinic adopts the world's most advanced holographic projection technology, so that patients "
         "can live in the scene, <color=#e67e22>as if they really see the cash rain</color>"},
        {"h_keshi_desc_04b",
         "The clinic uses the world's best quality treatment hammer, which can make patients recover "
         "completely in the experience of seeing stars! <color=#e67e22>Please pay separately for the "
         "fracture in the treatment</color>"},
        {"h_keshi_desc_05b",
         "After treatment, the head size will be restored to the original level! <color=#e67e22>(the "
         "error is within 33%)</color>"},
        {"h_keshi_desc_07b",
         "Our hospital hired an actor with medieval royal blood……Oh no, it's a princess. "
         "<color=#e67e22>Let the princess's kiss save you</color>"},
        {"h_keshi_desc_08b",
         "<color=#e67e22>What? You were bitten by a zombie?</color> Don't worry! Our hospital has the "
         "world's most powerful lightning treatment machine, you can immediately become human!"},
        {"h_unlockdep_04", "Unlock condition has not been met"},
        {"h_item_01", "Money"},
        {"h_item_02", "Diamond"},
        {"h_item_03", "Fame"},
        {"h_item_05", "Lv1 doctor"},
        {"h_item_06", "Lv2 doctor"},
        {"h_item_07", "Lv3 doctor"},
        {"h_item_08", "Patient"},
        {"h_item_09", "VIP Patient"},
        {"h_item_10", "Few money"},
        {"h_item_11", "Some money"},
        {"h_item_12", "Many money"},
        {"h_patient", "Patient"},
        {"h_staff", "Staff"},
        {"h_department", "Clinic"},
        {"h_tip02", "It's not unlocked yet"},
        {"h_tip04", "Not collected"},
        {"h_tip13", "We just discovered a new disease, come and take a look!"},
        {"h_tip14", "Your hospital needs you, director!"},
        {"h_tip22", "You got rid of the offending vehicle! You get {0} dollars"},
        {"h_tip29", "New Section"},
        {"h_tip30", "Minimap function enabled! You can turn it off in Settings"},
        {"h_pushtitle01", "New Disease!"},
        {"h_pushtitle02", "WE NEED YOU!"},
        {"h_missionname_02", "Slot {0} times"},
        {"h_missionname_04", "Cure {0} patients"},
        {"h_missionname_09", "Earn {0} $"},
        {"h_missionname_24", "Upgrade {0}"},
        {"h_missionname_28", "Evict {0} parking violations"},
        {"h_name_man_01", "Allan"},
        {"h_name_man_02", "Bruce"},
        {"h_name_man_03", "Carl"},
        {"h_name_man_04", "Eddie"},
        {"h_name_man_05", "Ford"},
        {"h_name_man_06", "David"},
        {"h_name_man_07", "Gavin"},
        {"h_name_man_08", "Hank"},
        {"h_name_man_09", "Ian"},
        {"h_name_man_10", "Jay"},
        {"h_name_man_13", "Nathan"},
        {"h_name_man_17", "Ray"},
        {"h_name_man_18", "Hackett"},
        {"h_name_man_19", "Fabian"},
        {"h_name_man_20", "Patrick"},
        {"h_name_woman_01", "Alice"},
        {"h_name_woman_02", "Anita"},
        {"h_name_woman_03", "Bonnie"},
        {"h_name_woman_04", "Candy"},
        {"h_name_woman_05", "Crystal"},
        {"h_name_woman_06", "Dora"},
        {"h_name_woman_07", "Ella"},
        {"h_name_woman_08", "Fiona"},
        {"h_name_woman_09", "Gloria"},
        {"h_name_woman_10", "Jade"},
        {"h_name_woman_11", "Karen"},
        {"h_name_woman_12", "Haley"},
        {"h_name_woman_13", "Lisa"},
        {"h_name_woman_14", "Molly"},
        {"h_name_woman_15", "Olivia"},
        {"h_name_woman_16", "Sharon"},
        {"h_name_woman_17", "Zoe"},
        {"h_name_woman_18", "Adelina"},
        {"h_name_woman_19", "Carlotta"},
        {"h_name_woman_20", "Fannie"},
        {"h_name_woman_21", "Rachel"},
        {"h_name_woman_22", "Valerie"},
        {"h_name_woman_23", "Zandra"},
        {"h_name_woman_24", "Leda"},
        {"h_name_woman_25", "Yvonne"},
        {"h_name_woman_26", "Ramona"},
        {"h_name_woman_27", "Adriana"},
        {"h_name_woman_28", "Edith"},
        {"h_name_woman_29", "Macy"},
        {"h_name_woman_30", "Selena"},
        {"h_name_woman_31", "Pansy"},
        {"h_name_woman_32", "Imogene"},
        {"h_name_woman_33", "Hattie"},
        {"h_name_woman_34", "Faye"},
        {"h_name_woman_35", "Camilla"},
        {"h_name_woman_36", "Zola"},
        {"h_name_woman_37", "Fannie"},
        {"h_name_woman_38", "Nadine"},
        {"h_name_woman_39", "Raven"},
        {"h_name_woman_40", "Queenie"},
        {"h_name_npc_01", "Julie"},
        {"h_desc_doctor_01", "Healing is my mission! But you have to pay enough"},
        {"h_powername01", "Speed up diagnosis I"},
    };
    // A key that is not among the rows ends the helper at that entry; a differing text is reported
    // and the remaining entries are still compared.
    ExpectQuotedEnglish(Config::LanguageRowsH1(), quotes);
}

}  // namespace
