#include <gtest/gtest.h>

#include "localisation/LanguageKeyList.h"
#include "localisation/LanguageRowsCheck.h"

namespace {

using namespace language_rows;

const auto kRows = Config::LanguageRowsGuide();

TEST(LanguageRowsGuide, HoldsTheBlockKeysInOrder) {
    const auto keys = KeysOf(kRows);
    EXPECT_EQ(keys, language_keys::Guide());
    EXPECT_EQ(keys.back(), "guide_03b") << "the extra line closes the block";
}

TEST(LanguageRowsGuide, EveryLineIsWrittenInEveryLanguage) {
    ExpectTextsFilled(kRows);
}

TEST(LanguageRowsGuide, PlaceholdersAreThoseTheTutorialsFill) {
    // guide_14 / guide_15: the furniture item's name; guide_24: the clinic's name; guide_50: a room name.
    ExpectPlaceholders(kRows, {"guide_14", "guide_15", "guide_24", "guide_50", "guide_51"});
}

}  // namespace
