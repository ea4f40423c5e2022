/*
 * Checks the second half of the h block of language rows, from h_furniture_01 to h_map_09, against
 * expectations written out here. The rows are fetched once into kRows, which the tests and Row
 * read and never change, so the tests can run in any order. Key ranges are named by their first
 * and last key and expanded by language_keys::Expand, once for the full key list and once for the
 * texts that take a single value. Key order, filled texts and English wording go through the
 * shared helpers, while placeholders and colour tags have loops of their own over all five
 * languages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "localisation/LanguageKeyList.h"
#include "localisation/LanguageRowsCheck.h"

namespace {

using namespace language_rows;
using language_keys::KeyRange;

// Stays at namespace scope because Row hands out references to its rows, and these must remain
// valid after Row has returned. Being const, it cannot be altered by one test under the feet of
// the next.
const auto kRows = Config::LanguageRowsH2();

// The second half of the h block, from h_furniture_01 to the last h key, in table order.
constexpr KeyRange kH2Keys[] = {
    {"h_furniture_01", "h_furniture_49"},
    {"h_furniture_desc_01", "h_furniture_desc_10"},
    {"h_furniture_desc_12", "h_furniture_desc_49"},
    {"h_furniture_skill_01", "h_furniture_skill_54"},
    {"h_level_num"},
    {"h_labatip_01", "h_labatip_16"},
    {"h_timeturesure_01"},
    {"h_eventname_01", "h_eventname_06"},
    {"h_eventdesc_01", "h_eventdesc_06"},
    {"h_eventdesc2_01", "h_eventdesc2_06"},
    {"h_eventbutton_01", "h_eventbutton_05"},
    {"h_trophy_txt_01", "h_trophy_txt_03"},
    {"h_trophy_name_01", "h_trophy_name_39"},
    {"h_trophy_desc_01", "h_trophy_desc_39"},
    {"h_trophy_bala_01", "h_trophy_bala_39"},
    {"h_staff_text01", "h_staff_text06"},
    {"H_delete_doc_01", "H_delete_doc_02"},
    {"h_dec_desc_01", "h_dec_desc_18"},
    {"h_name_room01", "h_name_room14"},
    {"h_icon_desc01", "h_icon_desc37"},
    {"h_bufftip01", "h_bufftip04"},
    {"h_haoping_01", "h_haoping_07"},
    {"h_info_title00", "h_info_title10"},
    {"h_info_desc01", "h_info_desc10"},
    {"h_speedup_01", "h_speedup_05"},
    {"h_hospitalname_01", "h_hospitalname_02"},
    {"h_hospitaldesc_01", "h_hospitaldesc_02"},
    {"h_rankname_01", "h_rankname_12"},
    {"h_overview_01", "h_overview_15"},
    {"h_unlock_region_01", "h_unlock_region_09"},
    {"h_map_01", "h_map_09"},
};

// Keys whose callers fill "{0}" alone.
constexpr KeyRange kWithZero[] = {
    {"h_furniture_skill_08", "h_furniture_skill_10"},
    {"h_labatip_02"},
    {"h_labatip_08"},
    {"h_labatip_15"},
    {"h_eventdesc2_02", "h_eventdesc2_03"},
    {"h_eventdesc2_06"},
    {"h_trophy_desc_01", "h_trophy_desc_39"},
    {"H_delete_doc_02"},
    {"h_info_desc01"},
    {"h_info_desc03"},
    {"h_info_desc06"},
    {"h_overview_02", "h_overview_05"},
    {"h_unlock_region_04"},
    {"h_unlock_region_07", "h_unlock_region_09"},
    {"h_map_08"},
};

// Keys whose callers fill more than one value, with the items they fill.
const std::map<std::string, std::set<int>> kWithMore = {
    {"h_trophy_txt_01", {0, 1}},     // trophy level, trophy name
    {"h_icon_desc20", {0, 1}},       // experience, experience of the next level
    {"h_info_desc02", {0, 1, 2}},    // handyman, department, department again
    {"h_info_desc04", {0, 1}},       // department, the patients it heals
    {"h_info_desc05", {0, 1}},       // department, furniture or staff member
    {"h_info_desc07", {0, 1}},       // department, its doctor
    {"h_info_desc08", {0, 1}},       // department, its doctor
    {"h_unlock_region_06", {0, 1}},  // what is being built, time left
};

// Finds a row by its key, scanning from the front, so the first match wins if a key stands twice.
// The key has to match in case as well: the H_delete_doc rows are found only with their capital H.
// The result refers to the row in the table, nothing is copied. An unknown key ends in
// std::out_of_range, so a caller never has to test the result.
const Config::LanguageRow& Row(std::string_view key) {
    const auto row = std::find_if(kRows.begin(), kRows.end(), [&](const Config::LanguageRow& r) {
        return std::string_view(r.key) == key;
    });
    // find_if gives end() when nothing matches, and end() must not be dereferenced, so this line
    // has to stand before the return. By default GoogleTest turns the exception into a failure of
    // the running test, and the key in its message tells which lookup missed.
    if (row == kRows.end()) throw std::out_of_range(std::string(key));
    return *row;
}

// Number of occurrences of `what` in `text`.
int Count(std::string_view text, std::string_view what) {
    // A text without a match leaves this at 0. The string looked for must not be empty: find would
    // succeed at once, the step of the loop below would be 0, and the same position would be found
    // again without end.
    int n = 0;
    // The search goes on behind the match, so matches never overlap. In "a</color>b</color>" the
    // closing tag, 8 characters long, is found at 1; the next search starts at 9 and finds it at
    // 10; the one after starts at 18, the end of the text, and gives npos, so the result is 2.
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The entries of kH2Keys are the expected table, so their order matters as much as their bounds.
// Whole vectors are compared: a missing, extra, repeated or moved row fails the test. The
// h_furniture_desc_ keys take two entries, 01 to 10 and 12 to 49, because the block has no
// h_furniture_desc_11. A row added to the block needs its key added to kH2Keys at the same place.
TEST(LanguageRowsH2, HoldsTheBlockKeysInOrder) {
    EXPECT_EQ(KeysOf(kRows), language_keys::Expand(kH2Keys));
}

// Passes no set of exceptions, so Korean and English have to be filled in every row, unlike in the
// general block, where eight rows are empty in both. NoUse only has to be non-null here: a row
// with a note passes, while the first half of the h block demands an empty one.
TEST(LanguageRowsH2, EveryTextIsFilled) {
    ExpectTextsFilled(kRows);
}

// Holds each text to exactly the items its callers fill, in all five languages. With an item lost,
// the value would be missing from the sentence; with one too many, the text would ask for a value
// that no caller passes. ExpectPlaceholders cannot do this, as it knows only texts with {0} and
// texts without items, while this block goes up to {0}, {1} and {2} in h_info_desc02.
TEST(LanguageRowsH2, PlaceholdersAreThoseTheCallersFill) {
    // A copy, because kWithMore is const and the keys with a single value still have to be added.
    std::map<std::string, std::set<int>> expected = kWithMore;
    // The assignment adds a new key but replaces the set of one already there, so a key listed in
    // both tables would end with {0} alone. The two tables share no key and have to stay that way.
    // One entry can cover a whole series: the h_trophy_desc_ range stands for all the trophy
    // descriptions, from 01 to 39.
    for (const std::string& key : language_keys::Expand(kWithZero))
        expected[key] = {0};
    for (const auto& row : kRows) {
        // A key in neither table is no error: its text takes no value and is held to the empty set
        // on the next line. A new text with an item therefore fails until its key is entered in
        // one of the tables. Using find leaves the map as it is, where operator[] would add an
        // entry for each such key.
        const auto found = expected.find(row.key);
        const std::set<int> items = found == expected.end() ? std::set<int>{} : found->second;
        for (const Column& column : Columns(row)) {
            // Placeholders returns each number once and without regard to position, so a
            // translation may move or repeat an item: the English h_trophy_txt_01, with "Level
            // {0}" and then "{1}", gives the set 0 and 1, and a language that names the trophy
            // first gives the same. A brace outside an item is returned as -1, which is in none of
            // the expected sets, so it fails here as well.
            EXPECT_EQ(Placeholders(column.text), items)
                << row.key << " " << column.language << ": " << column.text;
            // Three values are enough for the highest item of the block, {2}; a text with {3}
            // would need a fourth one here. The same three go to texts with fewer items or none,
            // so the check also counts on TryFormat accepting values that a text does not use.
            EXPECT_TRUE(engine::TryFormat(column.text, "a", "b", "c").has_value())
                << row.key << " " << column.language;
        }
    }
}

// Two things are asked of each text: as many closing tags as opening ones, and a complete colour
// value in every opening tag. The texts differ from language to language, so each of the five is
// examined by itself and a failure names the row and the language.
TEST(LanguageRowsH2, ColourTagsAreOpenedAndClosed) {
    for (const auto& row : kRows) {
        for (const Column& column : Columns(row)) {
            const std::string_view text = column.text;
            // The pattern ends with the #, so a tag that gives its colour in another way, such as
            // by name, is not counted as opened, and its closing tag then makes the two totals
            // differ. The English h_trophy_txt_01 has two coloured parts and compares 2 with 2; a
            // text without colour compares 0 with 0 and never enters the loop below.
            const int opened = Count(text, "<color=#");
            EXPECT_EQ(opened, Count(text, "</color>")) << row.key << " " << column.language << ": " << text;
            // Goes from one opening tag to the next. Searching again from the very next character
            // is enough, because the < that starts the pattern does not occur a second time within
            // it, so no tag is visited twice and none is passed over.
            for (size_t at = text.find("<color=#"); at != std::string_view::npos;
                 at = text.find("<color=#", at + 1)) {
                // The pattern is 8 characters long, and the 7 after it should be six digits and
                // the closing >. In "<color=#3498db>Level {0}" the match is at 0 and this gives
                // "3498db>". As the whole pattern was matched, at + 8 is at most the length of the
                // text, so substr does not throw; close to the end it just returns fewer
                // characters.
                const std::string_view colour = text.substr(at + 8, 7);
                // The size has to be tested first: only with 7 characters may colour[6] be read
                // and begin() + 6 be formed. Short colours are refused in two ways.
                // "<color=#fff>Hi" leaves "fff>Hi", which is 6 characters and fails on the size;
                // "<color=#fff>Hello" leaves "fff>Hel", where the last character is an l and not
                // the >.
                const bool wellFormed = colour.size() == 7 && colour[6] == '>' &&
                                        std::all_of(colour.begin(), colour.begin() + 6, [](char c) {
                                            // isxdigit is defined only for EOF and values that fit
                                            // an unsigned char. Where char is signed, the bytes of
                                            // Chinese, Japanese or Korean text are negative, and a
                                            // broken tag could bring them here, so the cast is
                                            // needed.
                                            return std::isxdigit(static_cast<unsigned char>(c));
                                        });
                // Not fatal, so one run reports all malformed tags of the block and not just the
                // first.
                EXPECT_TRUE(wellFormed) << row.key << " " << column.language << ": " << text;
            }
        }
    }
}

// The comparison is exact, so spacing and punctuation count: the two spaces in the middle of
// h_furniture_desc_37, the curly apostrophe in h_furniture_desc_03 and the space at the end of
// h_trophy_bala_31 are all part of the expected text. Whoever changes an English text listed here
// has to change its entry too. A key without an entry, such as h_furniture_15, is not held to any
// wording by this test, though its texts still have to pass the other ones.
TEST(LanguageRowsH2, QuotedTextsStandAsTheGameShowsThem) {
    // Each entry is looked up by itself, so the order has no effect on the result, and one text
    // may stand under several keys, as File cabinet does under h_furniture_01 and h_furniture_02.
    // Long texts are written as neighbouring literals, which the language joins with nothing in
    // between, so the space between two words has to stand inside one of the pieces.
    const Quoted quoted[] = {
        {"h_furniture_01", "File cabinet"},
        {"h_furniture_02", "File cabinet"},
        {"h_furniture_03", "Trash can"},
        {"h_furniture_04", "Plant"},
        {"h_furniture_05", "Fire Extinguisher"},
        {"h_furniture_06", "Medical instruments"},
        {"h_furniture_07", "Window"},
        {"h_furniture_08", "Large file cabinet"},
        {"h_furniture_09", "Bookcase"},
        {"h_furniture_10", "Lamp"},
        {"h_furniture_11", "Treatment instrument"},
        {"h_furniture_12", "Desk"},
        {"h_furniture_13", "Chair"},
        {"h_furniture_14", "Frame"},
        {"h_furniture_16", "Flush toilets"},
        {"h_furniture_17", "Urinal"},
        {"h_furniture_18", "Hand dryer"},
        {"h_furniture_19", "Sink"},
        {"h_furniture_20", "Shelf"},
        {"h_furniture_21", "Ladder"},
        {"h_furniture_22", "Cleaning tools"},
        {"h_furniture_23", "Sundry tools"},
        {"h_furniture_24", "Bed"},
        {"h_furniture_25", "Partition"},
        {"h_furniture_26", "Walking machine"},
        {"h_furniture_27", "The stairs of rehabilitation"},
        {"h_furniture_28", "The path of rehabilitation"},
        {"h_furniture_29", "Rest bench"},
        {"h_furniture_30", "Medicine cabinet"},
        {"h_furniture_31", "Laptop computer"},
        {"h_furniture_32", "Ornamental plant"},
        {"h_furniture_33", "The registration form"},
        {"h_furniture_34", "Water dispenser"},
        {"h_furniture_36", "Vending machine"},
        {"h_furniture_37", "Bench"},
        {"h_furniture_38", "Sofa combination"},
        {"h_furniture_39", "Fluctuation bed"},
        {"h_furniture_40", "Garment cap ark"},
        {"h_furniture_41", "The TV"},
        {"h_furniture_43", "Art frame"},
        {"h_furniture_44", "Kitchen countertop"},
        {"h_furniture_45", "Work station"},
        {"h_furniture_46", "Kitchen table"},
        {"h_furniture_47", "Mensal combination"},
        {"h_furniture_48", "Emergency bed"},
        {"h_furniture_49", "ECG monitor"},
        {"h_furniture_desc_01",
         "The file cabinet where the doctor puts all kinds of information, which contains the patient's "
         "case"},
        {"h_furniture_desc_02",
         "There are a lot of medical materials in the file cabinet...These nude girls photos are also "
         "reference materials"},
        {"h_furniture_desc_03", "The doctor’s private trash can contains a lot of paper"},
        {"h_furniture_desc_04", "A green plant can give patients peace of mind"},
        {"h_furniture_desc_05",
         "Just in case, just in case (I heard that the hospital next door was fined a lot of money for not "
         "preparing this thing)"},
        {"h_furniture_desc_06",
         "Always pay attention to the patient's condition, so as not to kill the person"},
        {"h_furniture_desc_07", "It's okay to open the window to breathe, everyone is comfortable"},
        {"h_furniture_desc_08",
         "\"Astrology and Diagnosis\", \"Postpartum Care of the Sow\", \"Maruto\"...crowded with such books"},
        {"h_furniture_desc_09",
         "Open one of the books, and there is an unknown object in it, and it will vibrate when the switch "
         "is turned on..."},
        {"h_furniture_desc_10", "The doctor said, there must be light"},
        {"h_furniture_desc_12",
         "On the doctor's desk, there are a lot of messy things, such as tissues, comics, game consoles, "
         "chewing gum..."},
        {"h_furniture_desc_13", "It was a chair that felt like granite, very uncomfortable"},
        {"h_furniture_desc_14", "The frame was framed with a copy of the world's most famous painting"},
        {"h_furniture_desc_16", "Just one click and everything will wash away"},
        {"h_furniture_desc_17", "The flow of water interweaves beautiful notes"},
        {"h_furniture_desc_18", "It's always hard to use"},
        {"h_furniture_desc_19", "Wash away germs from your hands"},
        {"h_furniture_desc_20", "There are a lot of cleaning tools and a new video game machine hidden away"},
        {"h_furniture_desc_21", "Lonely at the top"},
        {"h_furniture_desc_22", "There are mops, brooms, rags and so on"},
        {"h_furniture_desc_23", "The wrench and the ghost buster are all here"},
        {"h_furniture_desc_31", "A laptop full of Speam games, which is mostly used for playing games"},
        {"h_furniture_desc_32", "The most common ornamental plant"},
        {"h_furniture_desc_33", "Please fill in the patient information here. No! Don't draw turtles on it"},
        {"h_furniture_desc_34", "In order to save cost, it is actually filled with tap water"},
        {"h_furniture_desc_36",
         "Only the usual cola and green tea are sold here, and the price is ten times higher than outside"},
        {"h_furniture_desc_37", "Are you tired? Sit down and have a rest!  Be careful not to sit on gum"},
        {"h_furniture_desc_38",
         "This is a sofa set that includes a coffee table. I don't know who rubbed a lot of boogers on it"},
        {"h_furniture_desc_39", "In order to save space to prepare the bunk, sleep very uncomfortable"},
        {"h_furniture_desc_40", "There's just enough room to hide a person (or a corpse)."},
        {"h_furniture_desc_41",
         "You can only watch the news on a TV set that doesn't have a cable subscription"},
        {"h_furniture_desc_43",
         "There are many photos of pop stars. It seems that Dean likes handsome male stars very much"},
        {"h_furniture_skill_01", "Diagnosis speed significantly improved"},
        {"h_furniture_skill_02", "Treatment speed slightly improved"},
        {"h_furniture_skill_03", "Diagnosis speed slightly improved"},
        {"h_furniture_skill_04", "Increase revenue of this clinic slightly"},
        {"h_furniture_skill_05", "Increase revenue of this clinic greatly"},
        {"h_furniture_skill_06", "Treatment speed significantly improved"},
        {"h_furniture_skill_07", "Increase revenue of this clinic significantly"},
        {"h_furniture_skill_08", "Diagnostic speed increased by {0}%"},
        {"h_furniture_skill_11",
         "After upgrading, treatment effect and instrument durability can be improved"},
        {"h_furniture_skill_12",
         "After the upgrade, the treatment time can be reduced and treatment income can be increased"},
        {"h_furniture_skill_13", "After upgrading, it can improve the cleanliness after use"},
        {"h_furniture_skill_14", "After the upgrade, the patient can improve the praise of using the toilet"},
        {"h_furniture_skill_15",
         "After upgrade, you can improve the handymen's ghost hunting speed and movement speed"},
        {"h_furniture_skill_16",
         "After the upgrade, the maintenance speed and movement speed of the handymen can be improved"},
        {"h_furniture_skill_17",
         "After the upgrade, the cleaning speed and movement speed of the cleaner can be improved"},
        {"h_furniture_skill_18",
         "After the upgrade, the handymen's ghost hunting speed, repair speed and movement speed can be "
         "increased"},
        {"h_furniture_skill_19",
         "After the upgrade, the revenue and cleaning speed of the cleaner can be increased"},
        {"h_furniture_skill_20",
         "After the upgrade, the patient's praise and treatment speed can be slightly improved"},
        {"h_furniture_skill_21",
         "After the upgrade, the treatment revenue of all departments can be increased"},
        {"h_furniture_skill_22",
         "After the upgrade, it can reduce the time for the next patient arrival and increase the treatment "
         "revenue of all departments"},
        {"h_furniture_skill_23",
         "After the upgrade, the queuing time at the triage desk can be reduced and the treatment income of "
         "all departments can be increased"},
        {"h_furniture_skill_24", "After the upgrade, it can increase the revenue of the vending machine"},
        {"h_furniture_skill_25",
         "After the upgrade, the treatment income of all departments and patients can be improved"},
        {"h_furniture_skill_26", "After the upgrade, the time for the next patient's arrival can be reduced"},
        {"h_furniture_skill_29",
         "With the upgrade, you can reduce the amount of time employees spend taking breaks"},
        {"h_furniture_skill_30", "After the upgrade, you can increase the initial stamina of the employee"},
        {"h_furniture_skill_31",
         "After upgrading, you can increase the rest efficiency and initial stamina of employees"},
        {"h_furniture_skill_32",
         "After the upgrade, you can improve the cooking level, and then cook faster"},
        {"h_furniture_skill_33", "After the upgrade, you can increase the income of a meal"},
        {"h_furniture_skill_36",
         "After the upgrade, you can improve the cooking level, and increase the dining income"},
        {"h_furniture_skill_37",
         "After upgrading, you can improve the efficiency of dining, and increase dining income"},
        {"h_furniture_skill_39",
         "After the upgrade, you can increase the waiter movement speed, and increase the meal income"},
        {"h_furniture_skill_40", "After the upgrade, you can increase emergency room treatment income"},
        {"h_furniture_skill_41",
         "After upgrading, you can reduce the treatment time, and increase the treatment income"},
        {"h_furniture_skill_42",
         "After the upgrade, you can increase the efficiency of the ambulance, and increase the treatment "
         "income"},
        {"h_furniture_skill_43",
         "After the upgrade, you can improve the efficiency of ambulance and emergency room treatment"},
        {"h_furniture_skill_44", "After the upgrade, you can reduce the entire hospital treatment time"},
        {"h_furniture_skill_45",
         "After the upgrade, you can slightly reduce the treatment time of the entire hospital and increase "
         "the treatment income of all departments"},
        {"h_furniture_skill_46",
         "After this upgrade, we can improve the praise of employees when they use the rest room"},
        {"h_furniture_skill_48",
         "This upgrade can improve the praise of employees using the rest room, and speed up the rest of "
         "employees"},
        {"h_furniture_skill_50",
         "This upgrade can slightly improve the efficiency of nurses in finding medicines and increase the "
         "revenue of pharmacies"},
        {"h_furniture_skill_51", "After this upgrade can increase the pharmacy income"},
        {"h_furniture_skill_53", "This upgrade can increase the income of all cleaners cleaning garbage"},
        {"h_timeturesure_01", "Claim"},
        {"h_eventname_01", "Offline reward"},
        {"h_eventname_04", "Money rewards"},
        {"h_eventname_05", "Diamond rewards"},
        {"h_trophy_txt_01",
         "You have achieved <color=#3498db>Level {0}</color> <color=#3498db>{1}</color> achievement"},
        {"h_trophy_name_01", "Cure Master!"},
        {"h_trophy_name_02", "Money maker"},
        {"h_trophy_name_04", "Super dirctor"},
        {"h_trophy_name_05", "Everyday Check-in"},
        {"h_trophy_name_07", "Nursing specialist"},
        {"h_trophy_name_09", "Daily missions"},
        {"h_trophy_name_10", "Weekly missions"},
        {"h_trophy_name_11", "Daily treasure"},
        {"h_trophy_name_12", "Weekly treasure"},
        {"h_trophy_name_13", "God of gamblers"},
        {"h_trophy_name_14", "Genetic variation"},
        {"h_trophy_name_15", "Incurable diseases"},
        {"h_trophy_name_16", "Poor expert"},
        {"h_trophy_name_17", "Mobile-addiction expert"},
        {"h_trophy_name_18", "OCD expert"},
        {"h_trophy_name_19", "Anime-addiction expert"},
        {"h_trophy_name_20", "Huge-head expert"},
        {"h_trophy_name_28", "King of online"},
        {"h_trophy_name_29", "King of Ads"},
        {"h_trophy_name_30", "Frog expert"},
        {"h_trophy_name_31", "Zombie expert"},
        {"h_trophy_name_34", "Unlock new decorations"},
        {"h_trophy_name_35", "Upgrade! Upgrade!"},
        {"h_trophy_name_36", "The king of the maintenance"},
        {"h_trophy_name_37", "The king of the cleaning"},
        {"h_trophy_name_38", "God bless you"},
        {"h_trophy_name_39", "No parking"},
        {"h_trophy_desc_01", "<color=#8e44ad>{0}</color> patients were cured in total"},
        {"h_trophy_desc_02", "Make <color=#8e44ad>{0}</color> bucks in total"},
        {"h_trophy_desc_04", "Successfully processed <color=#8e44ad>{0}</color> events in total"},
        {"h_trophy_desc_05", "Sign in <color=#8e44ad>{0}</color> times in total"},
        {"h_trophy_desc_07", "Hire <color=#8e44ad>{0}</color> nurses in total"},
        {"h_trophy_desc_09", "Complete <color=#8e44ad>{0}</color> daily missions in total"},
        {"h_trophy_desc_10", "Complete <color=#8e44ad>{0}</color> weekly missions in total"},
        {"h_trophy_desc_11", "Claim <color=#8e44ad>{0}</color>daily mission treasures in total"},
        {"h_trophy_desc_12", "Claim <color=#8e44ad>{0}</color> weekly mission treasures in total"},
        {"h_trophy_desc_13", "Slot <color=#8e44ad>{0}</color> times in total"},
        {"h_trophy_desc_14",
         "<color=#8e44ad>{0}</color> different types of mutant patients were identified in total"},
        {"h_trophy_desc_15", "<color=#8e44ad>{0}</color> mutant patients were cured in total"},
        {"h_trophy_desc_16", "<color=#8e44ad>{0}</color> Poor patients were cured in total"},
        {"h_trophy_desc_17", "<color=#8e44ad>{0}</color> Mobile-addiction patients were cured in total"},
        {"h_trophy_desc_18", "<color=#8e44ad>{0}</color> OCD patients were cured in total"},
        {"h_trophy_desc_19", "<color=#8e44ad>{0}</color> Anime-addiction patients were cured in total"},
        {"h_trophy_desc_20", "<color=#8e44ad>{0}</color> Huge-head patients were cured in total"},
        {"h_trophy_desc_28", "Open <color=#8e44ad>{0}</color> online treasure boxes in total"},
        {"h_trophy_desc_29", "Watch <color=#8e44ad>{0}</color> Ads in total"},
        {"h_trophy_desc_30", "<color=#8e44ad>{0}</color> Frog patients were cured in total"},
        {"h_trophy_desc_31", "<color=#8e44ad>{0}</color> Zombie patients were cured in total"},
        {"h_trophy_desc_34",
         "Unlock <color=#8e44ad>{0}</color> new decorations in total (excluding employees)"},
        {"h_trophy_desc_35",
         "Upgrade decoration for <color=#8e44ad>{0}</color> times in total (excluding staff)"},
        {"h_trophy_desc_36", "Repair the instrument for <color=#8e44ad>{0}</color> times in total"},
        {"h_trophy_desc_37", "Clearing up the rubbish for <color=#8e44ad>{0}</color> times in total"},
        {"h_trophy_desc_38", "Ghost hunting <color=#8e44ad>{0}</color> times in total"},
        {"h_trophy_desc_39",
         "Remove the offending vehicle <color=#8e44ad>{0} times</color> in total"},
        {"h_trophy_bala_01",
         "Treating patients is like moving bricks. The more you move, the more skilled you will be."},
        {"h_trophy_bala_02", "Money is not everything, but you can't do it without money."},
        {"h_trophy_bala_04",
         "The ability to solve problems quickly and accurately is the necessary quality of a leader"},
        {"h_trophy_bala_05", "Why don't you come and have a look"},
        {"h_trophy_bala_07", "Patients need meticulous care"},
        {"h_trophy_bala_09", "The more you accomplish, the more rewards you get."},
        {"h_trophy_bala_10", "The reward for weekly tasks is more generous than that for daily tasks"},
        {"h_trophy_bala_11", "Open me to receive rewards"},
        {"h_trophy_bala_12", "Very, very many rewards"},
        {"h_trophy_bala_13", "Small bets make you happy, big bets hurt you"},
        {"h_trophy_bala_14", "This mutation is very rare."},
        {"h_trophy_bala_15",
         "Our hospital can treat 99% of the difficult and complicated diseases in the market"},
        {"h_trophy_bala_16", "Everyone thinks they are short of money"},
        {"h_trophy_bala_17", "If you play too much on your mobile phone, you will get sick"},
        {"h_trophy_bala_18", "OCD can become a psychological disease"},
        {"h_trophy_bala_19", "Watching more cartoons is good for body and mind"},
        {"h_trophy_bala_20", "Big head, big head, no worry about rain"},
        {"h_trophy_bala_28", "The stand chosen by the apex of this world"},
        {"h_trophy_bala_29", "Thank you very much for supporting this game"},
        {"h_trophy_bala_30", "A frog doesn't have to be a prince. Maybe it's just a frog."},
        {"h_trophy_bala_31", "Are brains really that good? "},
        {"h_trophy_bala_34", "More decoration, more income"},
        {"h_trophy_bala_35", "The more upgrades, the more efficiency."},
        {"h_trophy_bala_36", "It's not the instrument that's being repaired, it's loneliness."},
        {"h_trophy_bala_37", "Is it cheaper to click or to clean?"},
        {"h_trophy_bala_38", "Better not have an accident."},
        {"h_trophy_bala_39", "Who let you in? What department are you in?"},
        {"h_dec_desc_03", "No Doctor"},
        {"h_name_room01", "New Clinic"},
        {"h_name_room05", "Toilet"},
        {"h_name_room06", "Utility room"},
        {"h_name_room09", "Staff lounge"},
        {"h_name_room12", "Security room"},
        {"h_name_room13", "Director's office"},
        {"h_haoping_07", "Restore the fame"},
        {"h_speedup_02", "Speed up 300s"},
        {"h_unlock_region_04", "Unlock <color=#2ecc71>{0}</color> more deparment"},
        {"h_unlock_region_06", "Currently you are building {0}, which is estimated to take {1}"},
        {"h_unlock_region_07", "Accelerate {0} minutes"},
        {"h_unlock_region_08", "Accelerate {0} minutes"},
        {"h_unlock_region_09", "Area {0}"},
    };
    // The array becomes a span together with its length, so an entry can be added without a count
    // to keep in step. A key that is not in kRows ends the helper there and the entries after it
    // are not compared in that run; a text that differs is reported and the helper goes on.
    ExpectQuotedEnglish(kRows, quoted);
}

// In English the two skills are worded differently, as their entries in the test above show, but
// in Chinese they are one text. A change to the Chinese of either row has to be made in the other
// as well.
TEST(LanguageRowsH2, TheTwoTreatmentSkillTextsShareTheirChinese) {
    // EXPECT_STREQ compares the characters and not the pointers, so two separate literals with
    // equal text pass. If either key were gone from the block, Row would throw before anything is
    // compared.
    EXPECT_STREQ(Row("h_furniture_skill_41").Chinese, Row("h_furniture_skill_12").Chinese);
}

}  // namespace
