/*
 * Resolves the language of a text lookup and fetches the text from the language table. A lookup
 * without a target language goes to GetSystemLanguage, which looks first at the player record,
 * then at the result of an earlier detection, and runs DetectLanguage only when neither gives a
 * language. A detected or corrected language is written to the record and reported to analytics at
 * once, so later lookups end at the record.
 */
#include "localisation/LanguageMgr.h"

#include "core/CSUtils.h"
#include "core/PlayerMgr.h"
#include "core/StorageTool.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "localisation/LanguageConfig.h"
#include "services/ThirdPartTAEventTool.h"
#include "services/UserDataType.h"

namespace {

// The analytics user property of the game language, by the language's platform name.
void ReportGameLanguage(LanguageId lang) {
    ThirdPartTAEventTool::GetInstance().SetUserData(UserDataType::gameLanguage,
                                                    engine::Value(engine::ToString(lang)));
}

// Crash-report keys go straight to the platform's reporter, which drops them until it is ready.
void SetCrashKey(std::string_view key, std::string_view value) {
    if (engine::Engine::HasCurrent()) engine::Platform::Get().crashReporter().SetCustomKey(key, value);
}

}  // namespace

std::string LanguageMgr::GetLanguageText(const std::string& key, LanguageId tarLang) {
    if (key.empty()) return {};
    if (tarLang == LanguageId::Unknown) tarLang = GetSystemLanguage();
    const auto row = Config::LanguageConfig::getInstace().getCell(key);
    if (!row) return key;
    return row->Text(tarLang);
}

LanguageId LanguageMgr::GetSystemLanguage() {
    PlayerData& data = PlayerMgr::GetInstance().GetData();
    const auto stored = static_cast<LanguageId>(data.curLanguage);
    // Chinese is tested by itself, so a stored 6 is replaced whatever IsSupportedLanguage answers
    // for it. Unknown is excluded here because it has to fall through to detection.
    if (stored == LanguageId::Chinese ||
        (stored != LanguageId::Unknown && !CSUtils::IsSupportedLanguage(stored))) {
        data.curLanguage = static_cast<int32_t>(LanguageId::ChineseTraditional);
        ReportGameLanguage(LanguageId::ChineseTraditional);
        return LanguageId::ChineseTraditional;
    }
    if (stored != LanguageId::Unknown) return stored;
    // Reached only while the record holds Unknown; the remembered language is returned without
    // being written to the record.
    if (languageInit && curLanguage != LanguageId::Unknown) return curLanguage;

    const LanguageId lang = DetectLanguage();
    engine::log::Info("final SystemLanguage: {}", engine::ToString(lang));
    curLanguage = lang;
    data.curLanguage = static_cast<int32_t>(lang);
    ReportGameLanguage(lang);
    languageInit = true;
    return lang;
}

LanguageId LanguageMgr::DetectLanguage() {
    const LanguageId device = GetDeviceLanguage();
    const std::string code = Tools::StorageTool::CountryCode();
    engine::log::Info("CountryCode = {}", code);
    SetCrashKey("CountryCode", code);
    SetCrashKey("systemLanguage", engine::ToString(device));

    // The order matters: Chinese has to pass this test to reach the last step, where the country
    // code picks the script. A supported language such as Japanese returns on the next line and
    // the code plays no part.
    if (!CSUtils::IsSupportedLanguage(device)) return CSUtils::GetLanguageByArea(code);
    if (device != LanguageId::Chinese) return device;
    return CSUtils::IsChineseSimplifiedArea(code) ? LanguageId::ChineseSimplified
                                                  : LanguageId::ChineseTraditional;
}

LanguageId LanguageMgr::GetDeviceLanguage() const {
    if (!engine::Engine::HasCurrent()) return engine::DeviceLocale::FromEnvironment().language;
    return engine::Platform::Get().device().Language();
}

// Sets only the members, which GetSystemLanguage consults while the record holds Unknown; a
// supported language in the record still wins.
void LanguageMgr::SetSystemLanguage(LanguageId lang) {
    curLanguage = lang;
    languageInit = true;
}
