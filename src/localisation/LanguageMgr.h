#pragma once
// Decides the game language, keeps it in the save record and turns language keys into texts.
//
// The record's curLanguage is the one source of the current language. While it holds Unknown (a
// new record), the first lookup detects the language from the device: a supported device
// language is taken as it is (plain Chinese becomes simplified or traditional by the country
// code); any other device language is chosen by the country code, English when the code names
// no supported area. A stored Chinese (6) or a number the game does not support becomes
// ChineseTraditional. The record reaches the save store with its next save.
//
//   LanguageMgr::GetInstance().GetLanguageText("kq_yes")  // "Yes" while the game is in English

#include <string>

#include "core/Singleton.h"
#include "localisation/LanguageId.h"

class LanguageMgr : public Strake::Common::Singleton<LanguageMgr> {
  public:
    void Init() override {}

    // The text of a key in tarLang (Unknown: the current language). An empty key gives "", a key
    // without a row gives the key itself, so a text already looked up can stand where a key is
    // expected. The key is looked up exactly as given (no trimming).
    std::string GetLanguageText(const std::string& key, LanguageId tarLang = LanguageId::Unknown);

    // The current game language, deciding it on first need; always one of English, Japanese,
    // Korean, ChineseSimplified and ChineseTraditional.
    LanguageId GetSystemLanguage();
    // The device language as the platform reports it.
    LanguageId GetDeviceLanguage() const;
    void SetSystemLanguage(LanguageId lang);

    // The language the device detection found; Unknown until it ran.
    LanguageId curLanguage = LanguageId::Unknown;
    bool languageInit = false;
    // A slot for the current font; nothing sets or reads it.
    std::string CurFont;

  private:
    LanguageId DetectLanguage();
};
