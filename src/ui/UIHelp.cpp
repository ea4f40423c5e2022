#include "ui/UIHelp.h"

#include "core/QEventSystem.h"
#include "ui/UIEvent.h"

UIHelp::UIHelp() : UIBase(kClassName) {
    m_bgScaleInOut = false;
    m_customReadyEvent = true;
}

void UIHelp::RegisterComponents() {
    m_btnClose = RegistBtnAndClick("btn_close", [this](const std::string& name) { OnBtnClose(name); });
}

// The base reports the page ready; the help page then reports it a second time.
void UIHelp::OnUIViewOpened() {
    UIBase::OnUIViewOpened();
    QEventSystem::SendEvent(UIEvent::UIViewOpened, {engine::Value(m_pageName)});
}

void UIHelp::OnBtnClose(const std::string& /*buttonName*/) {
    CloseMe();
}
