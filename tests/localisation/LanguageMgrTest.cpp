/*
 * Tests how the player's language is chosen, stored, switched and used to pick texts and fonts.
 * The first GetSystemLanguage call settles the language from the stored record or, without one,
 * from the device; later calls follow the record, which SwitchLanguage changes. The fixture
 * supplies the device settings, the manager, the record and the list of switch events. Tests that
 * need a second fresh start drop the singletons and set the device again before they call Mgr().
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "localisation/LanguageConfig.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/LocalizationMgr.h"

namespace {

using enum engine::SystemLanguage;

class LanguageMgrTest : public LocalisationTest {};

TEST_F(LanguageMgrTest, ANewRecordTakesTheLanguageOfTheDeviceAndItsCountry) {
    struct Case {
        LanguageId device;
        const char* country;
        LanguageId expected;
    };
    // A Chinese device is split by country: CN and SG give simplified, the other countries tried
    // give traditional. French and Unknown have no texts of their own, so the country decides,
    // with English when it is not recognised; "cn" shows that case matters. Korean, English,
    // Japanese and ChineseTraditional devices keep their language whatever the country.
    const Case cases[] = {
        {Chinese, "CN", ChineseSimplified},
        {Chinese, "SG", ChineseSimplified},
        {Chinese, "TW", ChineseTraditional},
        {Chinese, "HK", ChineseTraditional},
        {Chinese, "MO", ChineseTraditional},
        {Chinese, "US", ChineseTraditional},
        {French, "JP", Japanese},
        {French, "JPN", Japanese},
        {French, "KR", Korean},
        {French, "SG", ChineseSimplified},
        {French, "TW", ChineseTraditional},
        {French, "MO", English},
        {French, "FR", English},
        {French, "", English},
        {French, "cn", English},
        {Unknown, "JP", Japanese},
        {Korean, "US", Korean},
        {Korean, "CN", Korean},
        {English, "JP", English},
        {Japanese, "", Japanese},
        {ChineseTraditional, "CN", ChineseTraditional},
    };
    for (const Case& c : cases) {
        // Without this the record of the previous case would live on and decide the language in
        // place of the new device.
        Strake::Common::SingletonRegistry::DestroyAll();
        SetDevice(c.device, c.country);
        EXPECT_EQ(Mgr().GetSystemLanguage(), c.expected)
            << engine::ToString(c.device) << " in '" << c.country << "'";
        EXPECT_EQ(Record().curLanguage, static_cast<int32_t>(c.expected))
            << "the choice goes into the record";
    }
}

TEST_F(LanguageMgrTest, DetectionRunsOnceAndIsLogged) {
    SetDevice(Chinese, "CN");
    EXPECT_EQ(Mgr().GetSystemLanguage(), ChineseSimplified);
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "CountryCode = CN"));
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "final SystemLanguage: ChineseSimplified"));
    EXPECT_TRUE(Mgr().languageInit);
    EXPECT_EQ(Mgr().curLanguage, ChineseSimplified);

    SetDevice(Korean, "KR");  // the record decides from now on
    EXPECT_EQ(Mgr().GetSystemLanguage(), ChineseSimplified);
}

TEST_F(LanguageMgrTest, StoredCodesAreKeptOrMended) {
    struct Case {
        int32_t stored;
        LanguageId expected;
    };
    // The first five codes keep their language. The other four become ChineseTraditional although
    // the device is English in the US, so a code that is not accepted does not start a new
    // detection.
    const Case cases[] = {{10, English},
                          {22, Japanese},
                          {23, Korean},
                          {40, ChineseSimplified},
                          {41, ChineseTraditional},
                          {6, ChineseTraditional},
                          {14, ChineseTraditional},
                          {99, ChineseTraditional},
                          {-1, ChineseTraditional}};
    for (const Case& c : cases) {
        Strake::Common::SingletonRegistry::DestroyAll();
        SetDevice(English, "US");
        engine::KeyValueStore& store = engine::Platform::Get().store();
        // Written before the first Mgr() call of the case, so that the record is read from it; for
        // 10 the stored text is {"curLanguage":10}.
        store.SetString(PlayerMgr::kStoreKey, "{\"curLanguage\":" + std::to_string(c.stored) + "}");
        EXPECT_EQ(Mgr().GetSystemLanguage(), c.expected) << "stored " << c.stored;
        EXPECT_EQ(Record().curLanguage, static_cast<int32_t>(c.expected)) << "stored " << c.stored;
    }
}

TEST_F(LanguageMgrTest, TheChoiceReachesTheStoreWithTheNextSave) {
    SetDevice(Japanese, "JP");
    ASSERT_EQ(Mgr().GetSystemLanguage(), Japanese);
    LocalizationMgr::SwitchLanguage(Korean);
    PlayerMgr::GetInstance().SaveDataNow();

    // Stands for a restart: the singletons go, while the platform's store keeps the saved text.
    // Detected Japanese, chosen Korean and the new English device all differ, so the result shows
    // which source won.
    Strake::Common::SingletonRegistry::DestroyAll();
    SetDevice(English, "US");
    EXPECT_EQ(Mgr().GetSystemLanguage(), Korean) << "the stored choice wins over the device";
}

TEST_F(LanguageMgrTest, AKeyWithoutARowShowsAsItself) {
    SetDevice(English, "US");
    EXPECT_EQ(Mgr().GetLanguageText("", English), "");
    // Without a language argument the current language is used, here English; that is why "Sure"
    // below reads "OK".
    EXPECT_EQ(Mgr().GetLanguageText("no_such_key"), "no_such_key");
    EXPECT_EQ(Mgr().GetLanguageText("Sure "), "Sure ") << "keys are not trimmed";
    EXPECT_EQ(Mgr().GetLanguageText("Sure"), "OK");
    EXPECT_EQ(Mgr().GetLanguageText("Gem_Store", English), "") << "an empty cell stays empty";
}

TEST_F(LanguageMgrTest, EachLanguageReadsItsColumn) {
    SetDevice(Japanese, "JP");
    const auto row = Config::LanguageConfig::getInstace().getCell("Level_Back");
    ASSERT_NE(row, nullptr);
    struct Case {
        LanguageId lang;
        std::string expected;
    };
    // Languages without a column still get a text: French reads the simplified Chinese column and
    // Unknown the Japanese one.
    const Case cases[] = {{English, row->English()},
                          {Japanese, row->Japanese()},
                          {Korean, row->Korean()},
                          {ChineseTraditional, row->ChineseTraditional()},
                          {ChineseSimplified, row->Chinese()},
                          {Chinese, row->Chinese()},
                          {French, row->Chinese()},
                          {Unknown, row->Japanese()}};
    for (const Case& c : cases)
        EXPECT_EQ(Mgr().GetLanguageText("Level_Back", c.lang), c.expected) << engine::ToString(c.lang);
}

TEST_F(LanguageMgrTest, SwitchingSendsOneEventAndShowsTheToastInTheNewLanguage) {
    SetDevice(English, "US");
    ASSERT_EQ(Mgr().GetSystemLanguage(), English);
    // Cleared after detection, so a toast found in the log below can only come from the switch.
    ClearLog();

    LocalizationMgr::SwitchLanguage(Japanese);
    EXPECT_EQ(switches, std::vector<LanguageId>{English}) << "one event, carrying the previous language";
    EXPECT_EQ(Record().curLanguage, static_cast<int32_t>(Japanese));
    EXPECT_EQ(Mgr().GetSystemLanguage(), Japanese);
    EXPECT_EQ(Mgr().curLanguage, English) << "the detected language is left as it was";
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info,
                                      "toast: " + Mgr().GetLanguageText("kq_tip13", Japanese)));
}

TEST_F(LanguageMgrTest, TheSameOrAnUnsupportedLanguageChangesNothing) {
    SetDevice(English, "US");
    ASSERT_EQ(Mgr().GetSystemLanguage(), English);
    ClearLog();
    // English is already current, and French and Unknown cannot be chosen. The checks follow the
    // whole loop, so an event, toast or record change from any of the three calls would show.
    for (LanguageId lang : {English, French, Unknown})
        LocalizationMgr::SwitchLanguage(lang);
    EXPECT_TRUE(switches.empty());
    EXPECT_FALSE(engine::log::Contains(engine::log::Level::Info, "toast: "));
    EXPECT_EQ(Record().curLanguage, static_cast<int32_t>(English));
}

TEST_F(LanguageMgrTest, EachLanguageHasItsFont) {
    EXPECT_EQ(LocalizationMgr::GetFont(Korean), "Font/krFonts");
    for (LanguageId lang : {English, Japanese, ChineseSimplified, ChineseTraditional, Unknown})
        EXPECT_EQ(LocalizationMgr::GetFont(lang), "Font/Alibaba-PuHuiTi-Bold") << engine::ToString(lang);
}

TEST_F(LanguageMgrTest, AHeadlessRunUnderAJapaneseLocalePicksJapanese) {
    engine::PlatformSettings settings;
    // Stands in for the process environment, so the result does not depend on the machine running
    // the test. The return type is spelled out because the two returns, a literal and nullopt,
    // have different types.
    settings.environment = [](const char* name) -> std::optional<std::string> {
        if (std::string_view(name) == "LANG") return "ja_JP.UTF-8";
        return std::nullopt;
    };
    engine::Platform::Get().Configure(std::move(settings));
    EXPECT_EQ(Mgr().GetDeviceLanguage(), Japanese);
    EXPECT_EQ(Mgr().GetSystemLanguage(), Japanese);
    EXPECT_EQ(Mgr().GetLanguageText("Cancel"), "キャンセル");
}

}  // namespace
