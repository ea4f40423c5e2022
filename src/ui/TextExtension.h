#pragma once
// Texts from language keys: the current language's text and font, one {0} argument, and prices
// in the money format (red when the player cannot pay).

#include <cstdint>
#include <optional>
#include <string>

#include "ui/MoneyType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TextExtension {
  public:
    // The trimmed key's text in the current language (the key itself without a row or when
    // needReadLanCfg is false), in that language's font, with {0} replaced by formatStr.
    static void SetText(engine::Text* text, const std::string& key,
                        std::optional<std::string> formatStr = std::nullopt, bool needReadLanCfg = true);
    static void SetMoney(engine::Text* text, int32_t money);
    static void SetDiamond(engine::Text* text, int32_t money);
    static void SetMoney(engine::Text* text, MoneyType moneyType, int32_t money);
    // The currency's icon from the buttons atlas (Physic keeps the sprite), at native size.
    static void SetMoneyIcon(engine::Image* image, MoneyType moneyType);
};
