/*
 * Checks the rows of Config::LanguageRowsNewGuide() for key order, filled texts and placeholders,
 * leaving the work to the shared language_rows helpers.
 */
#include <gtest/gtest.h>

#include "localisation/LanguageKeyList.h"
#include "localisation/LanguageRowsCheck.h"

namespace {

using namespace language_rows;

// Built during static initialisation, before any test runs, and then only read by the three tests.
const auto kRows = Config::LanguageRowsNewGuide();

TEST(LanguageRowsNewGuide, HoldsTheBlockKeysInOrder) {
    EXPECT_EQ(KeysOf(kRows), language_keys::NewGuide());
}

TEST(LanguageRowsNewGuide, EveryLineIsWrittenInEveryLanguage) {
    ExpectTextsFilled(kRows);
}

TEST(LanguageRowsNewGuide, PlaceholdersAreThoseTheTutorialsFill) {
    // newguide_43 / newguide_44: the picked item's name; newguide_64: the departments still missing.
    ExpectPlaceholders(kRows, {"newguide_24", "newguide_43", "newguide_44", "newguide_64"});
}

}  // namespace
