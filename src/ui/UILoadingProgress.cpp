/*
 * Finds the progress bar and writes values from outside into it, so that 1.3 shows as a full bar;
 * Awake, Refresh and Update only hand on to the base page.
 */
#include "ui/UILoadingProgress.h"

#include <algorithm>

UILoadingProgress::UILoadingProgress() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
    m_autoTouchClose = false;
}

void UILoadingProgress::Awake() {
    UIBase::Awake();
}

void UILoadingProgress::Refresh() {
    UIBase::Refresh();
}

void UILoadingProgress::RegisterComponents() {
    m_progressor = RegistCompent<engine::Progressor>("progress");
}

void UILoadingProgress::Update() {
    UIBase::Update();
}

void UILoadingProgress::SetValue(float value) {
    if (engine::Progressor* bar = m_progressor.Get()) bar->SetValue(std::clamp(value, 0.0f, 1.0f));
}
