#pragma once
// Asks the player to confirm the language chosen on the settings page and performs the switch.
// Page data: the target language (a LanguageId). Cancelling, or a tap on the background, tells
// the settings page through GameEvent::CancelSwitchLang; the close button just closes.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageId.h"
#include "ui/UIBase.h"

class UIChangeLanConfirm final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIChangeLanConfirm";

    UIChangeLanConfirm();

    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    void OnOpened() override;
    void OnLocalize() override {}
    void OnTouchCloseMe() override;
    void Hide() override;

    void UpdateChangeLanguageMsg();

    void OnBtnConfirm(const std::string& buttonName);
    void OnBtnCancel(const std::string& buttonName);
    void OnBtnClose(const std::string& buttonName);

    engine::Ref<engine::Text> m_txtInfo;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnConfirm;
    engine::Ref<engine::Button> m_BtnCancel;

  private:
    // The language of the page data; none without page data.
    std::optional<LanguageId> TargetLanguage() const;
};
