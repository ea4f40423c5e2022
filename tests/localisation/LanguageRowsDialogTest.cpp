/*
 * Checks the dialog rows: keys in list order, all five languages filled, no placeholders or stray
 * braces, and an English text that is not just the Chinese one.
 */
#include <gtest/gtest.h>

#include "localisation/LanguageKeyList.h"
#include "localisation/LanguageRowsCheck.h"

namespace {

using namespace language_rows;

const auto kRows = Config::LanguageRowsDialog();

TEST(LanguageRowsDialog, HoldsTheBlockKeysInOrder) {
    EXPECT_EQ(KeysOf(kRows), language_keys::Dialog());
}

TEST(LanguageRowsDialog, EveryLineIsWrittenInEveryLanguage) {
    ExpectTextsFilled(kRows);
    ExpectPlaceholders(kRows, {});
    for (const auto& row : kRows)
        EXPECT_STRNE(row.English, row.Chinese) << row.key << ": the English line is its own";
}

}  // namespace
