/*
 * Checks the table of localised texts against a separately written key list and against texts
 * quoted here. One test reads the row blocks directly for sound colour markup; the others go
 * through the LanguageConfig singleton, which the fixture destroys after each test. The full key
 * comparison is skipped while a block has no rows, and the role test skips when one of its rows is
 * absent, but a wrong text in a row that is present still fails.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "engine/ui/RichText.h"
#include "localisation/LanguageConfig.h"
#include "localisation/LanguageKeyList.h"
#include "localisation/LanguageRows.h"
#include "localisation/LanguageRowsCheck.h"

namespace {

using Config::LanguageConfig;

// The h texts come as two blocks here, H1 and H2, while the key list has a single H block.
bool AnyBlockEmpty() {
    for (auto block : {Config::LanguageRowsGeneral, Config::LanguageRowsKq, Config::LanguageRowsDialog,
                       Config::LanguageRowsT, Config::LanguageRowsH1, Config::LanguageRowsH2,
                       Config::LanguageRowsGuide, Config::LanguageRowsNewGuide})
        if (block().empty()) return true;
    return false;
}

// Every text of every language reads as the labels' markup: each colour tag closed by
// "</color>", in order, and no tag the label would show as written.
TEST(LanguageRows, EveryTextOfEveryLanguageIsSoundMarkup) {
    int tagged = 0;
    for (auto block : {Config::LanguageRowsGeneral, Config::LanguageRowsKq, Config::LanguageRowsDialog,
                       Config::LanguageRowsT, Config::LanguageRowsH1, Config::LanguageRowsH2,
                       Config::LanguageRowsGuide, Config::LanguageRowsNewGuide})
        for (const Config::LanguageRow& row : block())
            for (const language_rows::Column& column : language_rows::Columns(row)) {
                const std::string_view text = column.text;
                if (text.find('<') == std::string_view::npos) continue;
                ++tagged;
                EXPECT_TRUE(engine::ParseRichText(text).has_value())
                    << row.key << " " << column.language << ": " << text;
                EXPECT_TRUE(language_rows::ColourTagsBalanced(text))
                    << row.key << " " << column.language << ": " << text;
            }
    EXPECT_GT(tagged, 0) << "no coloured text found: the check looked at nothing";
}

// Destroying the singleton after each test keeps the tests independent, so a reference from
// Table() must not be kept beyond the test that took it.
class LanguageConfigTest : public ::testing::Test {
  protected:
    void TearDown() override { LanguageConfig::DestroyInstanceForTests(); }
    static const LanguageConfig& Table() { return LanguageConfig::getInstace(); }
};

TEST_F(LanguageConfigTest, HoldsEveryKeyOfTheKeyListOnce) {
    if (AnyBlockEmpty()) GTEST_SKIP() << "a block of texts is not written yet";
    const LanguageConfig& table = Table();
    EXPECT_EQ(&table, &LanguageConfig::getInstace());
    // The figure is the sum of the blocks in the key list: 62 + 279 + 10 + 86 + 975 + 61 + 65 =
    // 1538. When a key is added, the list and the uses of this figure have to change together.
    EXPECT_EQ(table.AllData.Count(), 1538u);
    EXPECT_EQ(table.GetRowNum(), 1538);
    EXPECT_EQ(table.GetKeys(), language_keys::All())
        << "keys, or their table order, differ from the key list";
}

TEST_F(LanguageConfigTest, KeysOfTheWrittenBlocksAreDistinctAndListed) {
    std::map<std::string, int> listed;
    for (const std::string& key : language_keys::All())
        ++listed[key];
    ASSERT_EQ(listed.size(), 1538u) << "the key list itself repeats a key";
    // The check runs one way: a key of the table must be listed, but a listed key may lack a row,
    // so empty middle blocks do not fail it. The first and last keys below still need the general
    // and newguide rows.
    for (const std::string& key : Table().GetKeys())
        EXPECT_EQ(listed.count(key), 1u) << key << " is not a key of the table";
    EXPECT_EQ(Table().GetKeys().front(), "Video_free");
    EXPECT_EQ(Table().GetKeys()[1], "freespin_title");
    EXPECT_EQ(Table().GetKeys().back(), "newguide_65");
}

TEST_F(LanguageConfigTest, EightRowsAreEmptyInKoreanAndEnglishOnly) {
    for (const char* key : {"freeLevelUpText", "Gem_Store", "Exchange_Title", "Exchange_Min", "Exchange_Max",
                            "Exchange_Btn", "Airdrop_Title", "Level_Up_Gun_Region"}) {
        const auto row = Table().getCell(key);
        // The row is dereferenced below, so a missing one has to end the test here; EXPECT would
        // carry on with a null pointer.
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->Korean(), "") << key;
        EXPECT_EQ(row->English(), "") << key;
        EXPECT_NE(row->Chinese(), "") << key;
        EXPECT_NE(row->ChineseTraditional(), "") << key;
        EXPECT_NE(row->Japanese(), "") << key;
        EXPECT_EQ(row->Text(LanguageId::English), "") << key << ": no other column stands in";
    }
}

TEST_F(LanguageConfigTest, RowsWithARoleOfTheirOwn) {
    struct Role {
        const char* key;
        const char* english;
    };
    // The expected strings are the stored templates: {0} and the colour tags are compared as
    // written, before a value is filled in.
    const Role roles[] = {
        {"kq_settings04", "English"},
        {"kq_settings03", "Are you sure you want to switch to <color=#3a3a3a>{0}</color>?"},
        {"kq_tip13", "Language switch succeeded!"},
        {"kq_yes", "Yes"},
        {"kq_no", "Never mind"},
        {"kq_adfail", "Please wait while the AD is being initialized"},
        {"AD_Fail", "AD buffing…Please try again later"},
        {"Video_buffing_01", "Buffing…"},
        {"Video_buffing_02", "The video is buffing, please try again later"},
        {"Diamonds_insufficient", "You do not have enough diamonds"},
        {"dayIndex", "Day{0}"},
        {"kq_bonusmission14", "Refresh at 0:00 every day"},
        {"kq_bonusmission15", "Refresh at 0:00 every Monday"},
        {"kq_bonusmission40", "Get the reward successfully"},
        {"h_trophy_txt_01",
         "You have achieved <color=#3498db>Level {0}</color> <color=#3498db>{1}</color> achievement"},
        {"h_furniture_24", "Bed"},
    };
    std::vector<std::string> missing;
    for (const Role& role : roles) {
        const auto row = Table().getCell(role.key);
        if (!row) {
            missing.emplace_back(role.key);
            continue;
        }
        EXPECT_EQ(row->English(), role.english) << role.key;
    }
    if (const auto names = Table().getCell("kq_settings04")) {
        EXPECT_EQ(names->Chinese(), "简体中文");
        EXPECT_EQ(names->ChineseTraditional(), "繁體中文");
        EXPECT_EQ(names->Japanese(), "日本語");
        EXPECT_EQ(names->Korean(), "한국어");
    }
    // The skip comes last so that the comparisons above have already run; a mismatch there still
    // marks the test as failed.
    if (!missing.empty()) GTEST_SKIP() << missing.size() << " of these rows are in blocks not written yet";
}

TEST_F(LanguageConfigTest, LookupsMatchTheWholeKeyExactly) {
    const LanguageConfig& table = Table();
    // The underscore belongs to the key: "Setting_" has a row and "Setting" has none, so a lookup
    // may neither trim nor match by prefix.
    EXPECT_NE(table.getCell("Setting_"), nullptr);
    for (const char* key : {"Setting", "setting_On", "SETTING_ON", " Setting_On", "Setting_On ", ""})
        EXPECT_EQ(table.getCell(key), nullptr) << "'" << key << "'";
    // 24 and 0 would be valid positions in a table of 1538 rows, -1 and 1538 would not; none finds
    // a row, so a number does not work as a row position.
    for (int32_t number : {24, 0, -1, 1538})
        EXPECT_EQ(table.getCell(number), nullptr) << number;
    EXPECT_EQ(table.getCell("Setting_On"), table.getCell("Setting_On")) << "readers share the row";
    if (!Config::LanguageRowsH2().empty()) {
        EXPECT_NE(table.getCell("h_furniture_desc_10"), nullptr);
        // The key list runs from h_furniture_desc_01 to 10 and resumes at 12, so 11 finds nothing
        // although both neighbours exist.
        EXPECT_EQ(table.getCell("h_furniture_desc_11"), nullptr);
        EXPECT_NE(table.getCell("h_furniture_desc_12"), nullptr);
    }
}

TEST_F(LanguageConfigTest, TextsThatLeaveOutAValueStillFormat) {
    // Every text formats with the most values any caller passes (three); extra values are not shown.
    for (const std::string& key : Table().GetKeys()) {
        const auto row = Table().getCell(key);
        // Empty cells are covered too: the Korean and English texts of "Gem_Store" are empty and
        // must still format, to an engaged result and not a failure.
        for (const std::string* text :
             {&row->Chinese(), &row->ChineseTraditional(), &row->Japanese(), &row->Korean(), &row->English()})
            EXPECT_TRUE(engine::TryFormat(*text, "a", "b", "c").has_value()) << key << ": " << *text;
    }
}

}  // namespace
