/*
 * Fills text and image components with language texts, prices and currency icons. SetText turns a
 * key into the text and font of the system language; the money functions share WritePrice, which
 * compares the price with what the player owns. A null component is skipped.
 */
#include "ui/TextExtension.h"

#include <stdexcept>
#include <string_view>

#include "core/AtlasType.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageConfig.h"
#include "localisation/LanguageMgr.h"
#include "localisation/LocalizationMgr.h"
#include "services/CrashlyticsMgr.h"

namespace {

constexpr std::string_view kRedFormat = "<color=#ff0000ff>{0}</color>";

std::string Trimmed(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // Both positions are inclusive, hence the + 1: for " ab " they are 1 and 2, which gives length
    // 2.
    return std::string(s.substr(first, s.find_last_not_of(kBlanks) - first + 1));
}

void WritePrice(engine::Text* text, int32_t money, int32_t owned) {
    if (!text) return;
    std::string amount = MoneyData(money).GetUnitFormat();
    // Red only when the player has too little: a price of 500 turns red at 499 owned, not at 500.
    if (owned < money) amount = engine::Format(kRedFormat, amount);
    text->text = std::move(amount);
}

}  // namespace

void TextExtension::SetText(engine::Text* text, const std::string& key, std::optional<std::string> formatStr,
                            bool needReadLanCfg) {
    if (!text) return;
    const std::string trimmed = Trimmed(key);
    const auto row = Config::LanguageConfig::getInstace().getCell(trimmed);
    const LanguageId lang = LanguageMgr::GetInstance().GetSystemLanguage();
    // A key without a row is shown itself, trimmed; so is any key when needReadLanCfg is false.
    const std::string shown = row && needReadLanCfg ? row->Text(lang) : trimmed;
    text->font = LocalizationMgr::GetFont(lang);
    if (!formatStr) {
        text->text = shown;
        return;
    }
    try {
        text->text = engine::Format(shown, *formatStr);
    } catch (const engine::FormatError& e) {
        // A text that cannot be formatted is logged and shown unformatted, so the caller gets no
        // FormatError.
        CrashlyticsMgr::GetInstance().LogException(e, shown);
        text->text = shown;
    }
}

void TextExtension::SetMoney(engine::Text* text, int32_t money) {
    WritePrice(text, money, PlayerMgr::GetInstance().Gold());
}

void TextExtension::SetDiamond(engine::Text* text, int32_t money) {
    WritePrice(text, money, PlayerMgr::GetInstance().Diamond());
}

void TextExtension::SetMoney(engine::Text* text, MoneyType moneyType, int32_t money) {
    // Every type but Diamond is measured against the player's gold.
    if (moneyType == MoneyType::Diamond)
        SetDiamond(text, money);
    else
        SetMoney(text, money);
}

void TextExtension::SetMoneyIcon(engine::Image* image, MoneyType moneyType) {
    if (!image) return;
    std::string spriteName;
    switch (moneyType) {
        case MoneyType::Money:
            spriteName = "h_money_button";
            break;
        case MoneyType::Diamond:
            spriteName = "h_diamond_button";
            break;
        case MoneyType::Physic:
            // Physic has no icon here: the image keeps its sprite and only its size is set again.
            // Types without a case throw before the image is changed.
            break;
        default:
            throw std::invalid_argument("SetMoneyIcon: moneyType " +
                                        std::to_string(static_cast<int32_t>(moneyType)));
    }
    if (!spriteName.empty()) {
        const engine::Sprite* sprite = ResourceMgr::GetInstance().LoadSprite(AtlasType::buttons, spriteName);
        image->atlas = std::string(ResourceMgr::UIAtlasPath) + engine::ToString(AtlasType::buttons);
        image->spriteName = spriteName;
        // If no sprite is found, the image's sprite is emptied, while atlas and name still tell
        // which one was asked for.
        image->sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
    }
    image->SetNativeSize();
}
