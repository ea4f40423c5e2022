/*
 * Fills a text element from a language key when the component starts and again at each language
 * switch. OnEnable decides whether there is a key to show, and Start and OnLocalize both rely on
 * that flag before they call ShowKey.
 */
#include "localisation/TextLocalization.h"

#include <string_view>

#include "core/GameEvent.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "localisation/LanguageConfig.h"
#include "localisation/LanguageMgr.h"
#include "localisation/LocalizationMgr.h"

namespace {

// For " kq_yes\n" the first kept index is 1 and the last is 6, so 6 - 1 + 1 = 6 characters remain:
// "kq_yes". Input of blanks alone gives an empty string.
std::string Trimmed(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace

void TextLocalization::RegisterComponentType() {
    engine::ComponentTypes::Register<TextLocalization>(
        "TextLocalization", [](engine::Fields<TextLocalization>& f) {
            f.Add("m_Text", &TextLocalization::m_Text)
                .Add("m_Localization", &TextLocalization::m_Localization);
        });
}

void TextLocalization::OnEnable() {
    // Evaluated only on enabling: a key assigned to an enabled component that had none is not
    // shown until it is enabled again.
    IsOpenLocalize = !m_Localization.empty();
}

void TextLocalization::Start() {
    if (m_Text == nullptr) m_Text = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    if (m_Text != nullptr && IsOpenLocalize) ShowKey(*m_Text.Get(), m_Localization);
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &TextLocalization::OnSwitchLanguage);
}

void TextLocalization::OnDestroy() {
    QEventSystem::UnRegisterEvent(GameEvent::SwitchLanguage, this, &TextLocalization::OnSwitchLanguage);
}

// The argument is ignored; ShowKey asks LanguageMgr for the current language.
void TextLocalization::OnLocalize(LanguageId) {
    if (m_Text != nullptr && IsOpenLocalize) ShowKey(*m_Text.Get(), m_Localization);
}

void TextLocalization::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    OnLocalize(LanguageId::Unknown);
}

void TextLocalization::ShowKey(engine::Text& text, const std::string& key) {
    const std::string trimmed = Trimmed(key);
    const LanguageId lang = LanguageMgr::GetInstance().GetSystemLanguage();
    const auto row = Config::LanguageConfig::getInstace().getCell(trimmed);
    text.text = row ? row->Text(lang) : trimmed;
    text.font = LocalizationMgr::GetFont(lang);
}
