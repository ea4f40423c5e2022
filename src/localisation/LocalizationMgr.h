#pragma once
// The font of a language and the player's confirmed change of language.

#include <string>
#include <string_view>

#include "localisation/LanguageId.h"

class LocalizationMgr {
  public:
    static constexpr std::string_view kKoreanFont = "Font/krFonts";
    static constexpr std::string_view kDefaultFont = "Font/Alibaba-PuHuiTi-Bold";

    // The font resource of the language, as a text element's font name: the Korean font for
    // Korean, the default font for every other language.
    static std::string GetFont(LanguageId lang);

    // Stores the new language in the save record (saved with its next save), sends
    // GameEvent::SwitchLanguage with the previous language and shows the toast of "kq_tip13" in
    // the new language. The current language, or one the game does not support, changes nothing.
    static void SwitchLanguage(LanguageId lang);
};
