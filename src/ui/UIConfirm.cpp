/*
 * Each Refresh carries the texts, the handler and the button layout from the StConfirmParam in the
 * page data over to the dialog. The three button handlers differ in the ConfirmType they pass to
 * Answer, which closes the page and then calls the stored handler.
 */
#include "ui/UIConfirm.h"

#include <stdexcept>

#include "ui/TextExtension.h"
#include "ui/UIManager.h"

namespace {

// An empty key leaves the label untouched, so a record that omits a caption shows whatever the
// label held before.
void SetKey(engine::Text* text, const std::string& key) {
    if (!key.empty()) TextExtension::SetText(text, key);
}

}  // namespace

UIConfirm::UIConfirm() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
}

void UIConfirm::Awake() {
    UIBase::Awake();
}

void UIConfirm::Refresh() {
    SetOrder();
    InitWithData();
}

void UIConfirm::RegisterComponents() {
    m_btn_close = RegistBtnAndClick("bgImage/btn_close", [this](const std::string& n) { OnBtnClose(n); });
    m_btn_ok = RegistBtnAndClick("bgImage/buttons/btn_ok", [this](const std::string& n) { OnBtnOK(n); });
    m_btn_cancel =
        RegistBtnAndClick("bgImage/buttons/btn_cancel", [this](const std::string& n) { OnBtnCancel(n); });
    m_txt_title = RegistCompent<engine::Text>("bgImage/txt_title");
    m_txt_content = RegistCompent<engine::Text>("bgImage/txt_content");
    m_txt_ok = RegistCompent<engine::Text>("bgImage/buttons/btn_ok/txt_ok");
    m_txt_cancel = RegistCompent<engine::Text>("bgImage/buttons/btn_cancel/txt_cancel");
}

void UIConfirm::OnOpened() {
    UIBase::OnOpened();
}

void UIConfirm::Hide() {
    UIBase::Hide();
}

void UIConfirm::InitWithData() {
    if (!m_pageData.IsRecord()) return;
    const StConfirmParam& param = m_pageData.AsRecord<StConfirmParam>();
    SetKey(m_txt_title.Get(), param.title);
    SetKey(m_txt_content.Get(), param.content);
    SetKey(m_txt_ok.Get(), param.strOK);
    SetKey(m_txt_cancel.Get(), param.strCancel);
    // Assigned even when the record carries no handler, so that one from an earlier record cannot
    // receive this dialog's answer.
    m_callback = param.callback;
    bool showCancel = false;
    switch (param.UiConfirm) {
        case UIConfirmType::ConfirmCancel:
            showCancel = true;
            break;
        case UIConfirmType::ConfirmTips:
            showCancel = false;
            break;
        // Reached when the record holds a number outside the enum, since an int32_t can be cast to
        // any value. The message carries that number: a 2 gives "UIConfirm: UiConfirm 2".
        default:
            throw std::invalid_argument("UIConfirm: UiConfirm " +
                                        std::to_string(static_cast<int32_t>(param.UiConfirm)));
    }
    if (engine::Button* cancel = m_btn_cancel.Get()) cancel->gameObject().SetActive(showCancel);
}

void UIConfirm::OnBtnOK(const std::string&) {
    Answer(ConfirmType::OK);
}

void UIConfirm::OnBtnCancel(const std::string&) {
    Answer(ConfirmType::Cancel);
}

void UIConfirm::OnBtnClose(const std::string&) {
    Answer(ConfirmType::Close);
}

// The handler is copied first: it may show the dialog again with a new record.
void UIConfirm::Answer(ConfirmType answer) {
    UIManager::GetInstance().ClosePage<UIConfirm>();
    // An unset handler tests false, and the dialog then simply closes.
    if (StConfirmParam::Callback callback = m_callback) callback(answer);
}
