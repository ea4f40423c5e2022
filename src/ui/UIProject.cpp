/*
 * Hooks up the close button, whose click closes the page through CloseMe.
 */
#include "ui/UIProject.h"

void UIProject::RegisterComponents() {
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& name) { OnBtnClose(name); });
}

void UIProject::OnBtnClose(const std::string& /*buttonName*/) {
    CloseMe();
}
