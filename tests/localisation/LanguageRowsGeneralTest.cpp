/*
 * Checks the general rows: key order, which texts stay empty, which take a value, and some English
 * wording. The tests share kRows and leave the comparing to the helpers in LanguageRowsCheck.h.
 */
#include <gtest/gtest.h>

#include "localisation/LanguageKeyList.h"
#include "localisation/LanguageRowsCheck.h"

namespace {

using namespace language_rows;

const auto kRows = Config::LanguageRowsGeneral();

TEST(LanguageRowsGeneral, HoldsTheBlockKeysInOrder) {
    EXPECT_EQ(KeysOf(kRows), language_keys::General());
}

// For the listed keys, Korean and English must be empty and the other three languages filled; a
// row outside the list needs all five.
TEST(LanguageRowsGeneral, EightRowsShowEmptyInKoreanAndEnglish) {
    ExpectTextsFilled(kRows, {"freeLevelUpText", "Gem_Store", "Exchange_Title", "Exchange_Min",
                              "Exchange_Max", "Exchange_Btn", "Airdrop_Title", "Level_Up_Gun_Region"});
}

TEST(LanguageRowsGeneral, PlaceholdersAreThoseTheCallersFill) {
    ExpectPlaceholders(kRows, {"dayIndex", "Level_title", "Level_Win"});
}

TEST(LanguageRowsGeneral, QuotedTextsStandAsTheGameShowsThem) {
    const Quoted quoted[] = {
        {"dayIndex", "Day{0}"},
        {"signIned", "Signed"},
        {"DoubleReward", "Claim x2"},
        {"AD_Fail", "AD buffing…Please try again later"},
        {"Video_buffing_01", "Buffing…"},
        {"Video_buffing_02", "The video is buffing, please try again later"},
        {"Diamonds_insufficient", "You do not have enough diamonds"},
    };
    ExpectQuotedEnglish(kRows, quoted);
}

}  // namespace
