/*
 * The dialog keeps no copy of the target language: both the message and the switch read it from
 * the page data through TargetLanguage. Each button handler ends by closing the page; the confirm
 * handler also switches the language, and the cancel handler also sends the event.
 */
#include "ui/UIChangeLanConfirm.h"

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "localisation/LanguageMgr.h"
#include "localisation/LocalizationMgr.h"
#include "ui/TextExtension.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kMessageKey = "kq_settings03";
// A language's own name, looked up in that language.
constexpr const char* kLanguageNameKey = "kq_settings04";

}  // namespace

UIChangeLanConfirm::UIChangeLanConfirm() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
}

void UIChangeLanConfirm::Awake() {
    UIBase::Awake();
}

void UIChangeLanConfirm::Refresh() {
    SetOrder();
    UpdateChangeLanguageMsg();
}

void UIChangeLanConfirm::RegisterComponents() {
    m_txtInfo = RegistCompent<engine::Text>("bgImage/info");
    m_BtnClose = RegistBtnAndClick("bgImage/btn_close", [this](const std::string& n) { OnBtnClose(n); });
    m_BtnConfirm =
        RegistBtnAndClick("bgImage/buttons/btn_ok", [this](const std::string& n) { OnBtnConfirm(n); });
    m_BtnCancel =
        RegistBtnAndClick("bgImage/buttons/btn_cancel", [this](const std::string& n) { OnBtnCancel(n); });
}

void UIChangeLanConfirm::OnOpened() {
    UIBase::OnOpened();
}

void UIChangeLanConfirm::Hide() {
    UIBase::Hide();
}

void UIChangeLanConfirm::OnTouchCloseMe() {
    // A tap on the background takes the same path as the cancel button, event included. The
    // handler ignores the button name, so an empty one will do.
    OnBtnCancel({});
}

void UIChangeLanConfirm::UpdateChangeLanguageMsg() {
    const std::optional<LanguageId> target = TargetLanguage();
    // Without page data there is no language to name, and the label keeps the text it has.
    if (!target) return;
    TextExtension::SetText(m_txtInfo.Get(), kMessageKey,
                           LanguageMgr::GetInstance().GetLanguageText(kLanguageNameKey, *target));
}

void UIChangeLanConfirm::OnBtnConfirm(const std::string&) {
    // Without page data nothing is switched, yet the dialog still closes.
    if (const std::optional<LanguageId> target = TargetLanguage()) LocalizationMgr::SwitchLanguage(*target);
    UIManager::GetInstance().ClosePage<UIChangeLanConfirm>();
}

void UIChangeLanConfirm::OnBtnCancel(const std::string&) {
    QEventSystem::SendEvent(GameEvent::CancelSwitchLang, {engine::Value("")});
    UIManager::GetInstance().ClosePage<UIChangeLanConfirm>();
}

void UIChangeLanConfirm::OnBtnClose(const std::string&) {
    UIManager::GetInstance().ClosePage<UIChangeLanConfirm>();
}

std::optional<LanguageId> UIChangeLanConfirm::TargetLanguage() const {
    if (m_pageData.IsNone()) return std::nullopt;
    return m_pageData.AsEnum<LanguageId>();
}
