/*
 * Registers one close button on a holding page and closes the page when it is pressed.
 */
#include "ui/UISurgeryMain.h"

UISurgeryMain::UISurgeryMain() : UIBase(kClassName) {
    m_pageType = PageType::Holding;
}

void UISurgeryMain::RegisterComponents() {
    m_btnClose = RegistDozzyBtnAndClick("btn_close", [this](const std::string& name) { OnBtnClose(name); });
}

void UISurgeryMain::OnBtnClose(const std::string& /*buttonName*/) {
    CloseMe();
}
