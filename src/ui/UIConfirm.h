#pragma once
// The general yes/no or notice dialog, driven by a StConfirmParam. Every button closes the dialog
// first and then hands its answer to the handler, while the close animation still runs.

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/StConfirmParam.h"
#include "ui/UIBase.h"

class UIConfirm final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIConfirm";

    UIConfirm();

    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    void OnOpened() override;
    void Hide() override;

    // Applies the page data; without any, the dialog keeps its previous texts and handler.
    void InitWithData();

    void OnBtnOK(const std::string& buttonName);
    void OnBtnCancel(const std::string& buttonName);
    void OnBtnClose(const std::string& buttonName);

    engine::Ref<engine::Button> m_btn_close;
    engine::Ref<engine::Button> m_btn_ok;
    engine::Ref<engine::Button> m_btn_cancel;
    engine::Ref<engine::Text> m_txt_title;
    engine::Ref<engine::Text> m_txt_content;
    engine::Ref<engine::Text> m_txt_ok;
    engine::Ref<engine::Text> m_txt_cancel;
    StConfirmParam::Callback m_callback;

  private:
    void Answer(ConfirmType answer);
};
