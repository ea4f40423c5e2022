// Texts from language keys (trimming, language columns, fonts, one argument) and prices.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageId.h"
#include "localisation/LocalizationMgr.h"
#include "services/CrashlyticsMgr.h"
#include "ui/TextExtension.h"
#include "ui/UIFixture.h"

namespace {

// Each test gets a new label and starts in English. The tests write to shared player data, so a
// case that switches language sets it again through SetLanguage before the next text is asked for.
class TextExtensionTest : public UITest {
  protected:
    TextExtensionTest() {
        text = &engine::GameObject::Create("label", nullptr, true).AddComponent<engine::Text>();
        SetLanguage(LanguageId::English);
    }
    // Writes the language straight into the player data and sends no event, so a label changes
    // only when its text is next set.
    static void SetLanguage(LanguageId lang) {
        PlayerMgr::GetInstance().GetData().curLanguage = static_cast<int32_t>(lang);
    }
    engine::Text* text = nullptr;
};

TEST_F(TextExtensionTest, KeyIsTrimmedAndShownInTheCurrentLanguageAndFont) {
    struct Case {
        LanguageId lang;
        std::string key;
        // With false the table is skipped: " kq_yes " in Korean shows "kq_yes", although the same
        // key read from the table gives "네".
        bool readTable;
        std::string shown;
    };
    const Case cases[] = {
        {LanguageId::English, "  kq_yes \t", true, "Yes"},
        {LanguageId::Korean, "kq_yes", true, "네"},
        {LanguageId::Japanese, "kq_yes", true, "はい"},
        {LanguageId::ChineseSimplified, "Level_title", true, "第{0}关"},
        {LanguageId::ChineseTraditional, "Level_title", true, "第{0}關"},
        {LanguageId::Korean, " kq_yes ", false, "kq_yes"},           // the key itself, trimmed
        {LanguageId::English, "  Not a key. ", true, "Not a key."},  // no row
    };
    for (const Case& c : cases) {
        SetLanguage(c.lang);
        // A wrong font is planted before every case, so the font check passes only if SetText
        // assigned one, even where the key itself is shown.
        text->font = "stale";
        TextExtension::SetText(text, c.key, std::nullopt, c.readTable);
        EXPECT_EQ(text->text, c.shown) << "key '" << c.key << "' in " << engine::ToString(c.lang);
        EXPECT_EQ(text->font, LocalizationMgr::GetFont(c.lang)) << "key '" << c.key << "'";
    }
    // There is no label to inspect here; the line passes by returning without a crash.
    TextExtension::SetText(nullptr, "kq_yes");  // nothing to set
}

TEST_F(TextExtensionTest, ArgumentFillsThePlaceholderAndABrokenFormatIsReported) {
    TextExtension::SetText(text, "Level_title", "5");
    EXPECT_EQ(text->text, "Level 5");

    // The reporter's dependency check gets two frames to complete before InitFinish is called.
    // Keep this order, because the report expected below depends on both.
    engine::Platform::Get().crashReporter().CheckAndFixDependencies({});
    StepFrames(2);
    CrashlyticsMgr::GetInstance().InitFinish();
    // The key has no row, so it becomes the format itself, and its brace is never closed. Filling
    // in "5" fails, the label keeps the raw text, and the failure is recorded once under "Error0".
    TextExtension::SetText(text, "Gold {", "5");
    EXPECT_EQ(text->text, "Gold {");
    const engine::CrashReporter& reporter = engine::Platform::Get().crashReporter();
    ASSERT_EQ(reporter.Reports().size(), 1u);
    const std::string* note = reporter.CustomKey("Error0");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(*note, "Gold {");
}

TEST_F(TextExtensionTest, PriceIsRedWhenThePlayerCannotPay) {
    PlayerData& data = PlayerMgr::GetInstance().GetData();
    // The expected amount comes from the same formatter, so this test judges only the colour and
    // the currency chosen, not how 1000 is written.
    const std::string amount = MoneyData(1000).GetUnitFormat();
    const std::string red = "<color=#ff0000ff>" + amount + "</color>";
    struct Case {
        MoneyType type;
        int32_t gold;
        int32_t diamond;
        std::string shown;
    };
    // The other balance always points to the opposite answer: 999 gold with 5000 diamonds must
    // still be red for a gold price. Having exactly 1000 is enough to pay, so the limit is
    // inclusive.
    const Case cases[] = {
        {MoneyType::Money, 999, 5000, red},   {MoneyType::Money, 1000, 0, amount},
        {MoneyType::Diamond, 5000, 999, red}, {MoneyType::Diamond, 0, 1000, amount},
        {MoneyType::Physic, 999, 5000, red},  // any other type prices in gold
    };
    for (const Case& c : cases) {
        data.gold = c.gold;
        data.diamond = c.diamond;
        text->font = "kept";
        TextExtension::SetMoney(text, c.type, 1000);
        EXPECT_EQ(text->text, c.shown)
            << engine::ToString(c.type) << " with " << c.gold << " gold, " << c.diamond << " diamonds";
        EXPECT_EQ(text->font, "kept");
    }
}

TEST_F(TextExtensionTest, MoneyIconPicksTheCurrencySpriteAndPhysicOnlyResizes) {
    auto& image = engine::GameObject::Create("icon", nullptr, true).AddComponent<engine::Image>();
    // The 40 by 30 sprite gives the resize a known result: for Physic the picture stays and the
    // rect takes the sprite's own size.
    image.sprite = engine::Sprite{"energy", {40, 30}, {}};
    TextExtension::SetMoneyIcon(&image, MoneyType::Physic);
    ASSERT_TRUE(image.sprite.has_value());
    EXPECT_EQ(image.sprite->name, "energy");
    EXPECT_EQ(image.rectTransform()->sizeDelta, engine::Vector2(40, 30));

    TextExtension::SetMoneyIcon(&image, MoneyType::Diamond);
    EXPECT_EQ(image.spriteName, "h_diamond_button");
    TextExtension::SetMoneyIcon(&image, MoneyType::Money);
    EXPECT_EQ(image.spriteName, "h_money_button");
    EXPECT_EQ(image.atlas, "UIAtlas/buttons");

    // A cast can carry a number that matches none of the currencies handled, and such a value has
    // to end in an exception instead of some default icon.
    EXPECT_THROW(TextExtension::SetMoneyIcon(&image, static_cast<MoneyType>(7)), std::invalid_argument);
}

}  // namespace
