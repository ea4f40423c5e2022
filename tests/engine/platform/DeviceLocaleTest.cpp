// The device language and country as read from the session's locale.

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/DeviceLocale.h"

namespace {

using engine::DeviceLocale;
using engine::SystemLanguage;

// Parse drops the charset after "." and the modifier after "@", then splits language from country
// at "_" or "-". For "en_GB.ISO-8859-1@euro" this leaves en and GB, and the hyphens in the charset
// play no part.
TEST(DeviceLocale, LocaleNamesGiveLanguageAndCountry) {
    struct Case {
        const char* name;
        SystemLanguage language;
        const char* country;
    };
    // Language and country are judged separately: "xx_YY" has an unknown language but keeps YY.
    // Countries are upper-cased, so "br" becomes BR, and a numeric area such as 419 is accepted.
    // The neutral names C and POSIX, like an empty name, mean English with no country.
    const Case cases[] = {
        {"ja_JP.UTF-8", SystemLanguage::Japanese, "JP"},
        {"ko_KR.UTF-8", SystemLanguage::Korean, "KR"},
        {"zh_CN.UTF-8", SystemLanguage::Chinese, "CN"},
        {"zh_TW.Big5", SystemLanguage::Chinese, "TW"},
        {"en_US", SystemLanguage::English, "US"},
        {"en_GB.ISO-8859-1@euro", SystemLanguage::English, "GB"},
        {"fr_FR@euro", SystemLanguage::French, "FR"},
        {"de", SystemLanguage::German, ""},
        {"pt_br.utf8", SystemLanguage::Portuguese, "BR"},
        {"es_419.UTF-8", SystemLanguage::Spanish, "419"},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian, "NO"},
        {"en-US", SystemLanguage::English, "US"},
        {"eo.UTF-8", SystemLanguage::Unknown, ""},
        {"xx_YY", SystemLanguage::Unknown, "YY"},
        {"C", SystemLanguage::English, ""},
        {"C.UTF-8", SystemLanguage::English, ""},
        {"POSIX", SystemLanguage::English, ""},
        {"", SystemLanguage::English, ""},
        // Malformed parts name nothing rather than passing through.
        {"japanese_JP", SystemLanguage::Unknown, "JP"},
        {"ja_J P", SystemLanguage::Japanese, ""},
        {"ja_JAPAN", SystemLanguage::Japanese, ""},
    };
    for (const Case& c : cases) {
        // Adds the locale name to any failure message, since the rows share the same two checks.
        SCOPED_TRACE(c.name);
        const DeviceLocale locale = DeviceLocale::Parse(c.name);
        EXPECT_EQ(locale.language, c.language);
        EXPECT_EQ(locale.country, c.country);
    }
}

TEST(DeviceLocale, TheFirstSetVariableOfLcAllLcMessagesAndLangWins) {
    struct Case {
        // A variable that is absent from the map is unset, which differs from one that is present
        // with an empty text.
        std::map<std::string, std::string> env;
        SystemLanguage language;
        const char* country;
    };
    // The third row shows that a variable set to an empty text is passed over like an unset one:
    // LC_ALL is "" and LANG supplies French. With nothing set at all, the result is the same as
    // for "C".
    const Case cases[] = {
        {{{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}},
         SystemLanguage::Korean,
         "KR"},
        {{{"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}}, SystemLanguage::Japanese, "JP"},
        {{{"LC_ALL", ""}, {"LANG", "fr_FR"}}, SystemLanguage::French, "FR"},
        {{{"LANG", "C"}}, SystemLanguage::English, ""},
        {{}, SystemLanguage::English, ""},
    };
    for (const Case& c : cases) {
        // The lookup is passed in as a function, so the rows don't depend on the environment the
        // tests run in and don't change it.
        const DeviceLocale locale =
            DeviceLocale::FromEnvironment([&](const char* name) -> std::optional<std::string> {
                const auto it = c.env.find(name);
                // Reports an unset variable as nullopt; the empty LC_ALL of the third row still
                // comes back as an empty string.
                if (it == c.env.end()) return std::nullopt;
                return it->second;
            });
        EXPECT_EQ(locale.language, c.language) << engine::ToString(c.language);
        EXPECT_EQ(locale.country, c.country);
    }
}

TEST(DeviceLocale, LanguageNamesAreThePlatformsAndKeepTheirNumbers) {
    EXPECT_EQ(engine::ToString(SystemLanguage::Chinese), "Chinese");
    // The casts pin the numeric values, so inserting or reordering enumerators fails here even
    // when the names still match.
    EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Japanese), 22);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Korean), 23);
    EXPECT_EQ(engine::ParseEnum<SystemLanguage>("ChineseSimplified"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
    // 42 is one past ChineseTraditional. A number without an enumerator is named "Unknown" and
    // does not fail.
    EXPECT_EQ(engine::ToString(static_cast<SystemLanguage>(42)), "Unknown");
}

}  // namespace
