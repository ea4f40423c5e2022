/*
 * Shows a popup with a spinning image while an advertisement loads. A static flag tells other code
 * that the wait is on: Open raises it and OnClosed lowers it.
 */
#include "services/UIWaitAd.h"

#include "core/SingletonRegistry.h"
#include "engine/time/Tweens.h"
#include "ui/PromptText.h"
#include "ui/UIManager.h"

namespace {

void ForgetWait() {
    UIWaitAd::isWaitLoadingAd = false;
}

}  // namespace

void UIWaitAd::Open() {
    isWaitLoadingAd = true;
    Strake::Common::SingletonRegistry::Add(&ForgetWait);
    UIManager::GetInstance().ShowPage<UIWaitAd>();
}

UIWaitAd::UIWaitAd() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
    m_bgShadeInOut = false;
    m_bgScaleInOut = false;
}

void UIWaitAd::RegisterComponents() {
    loadImage = RegistCompent<engine::Image>("img");
}

void UIWaitAd::Refresh() {
    UIBase::Refresh();
    engine::Image* image = loadImage.Get();
    // A tween left paused by OnClosed resumes here, so reopening does not stack a second endless
    // spin on the image.
    if (tween) {
        tween.Play();
        return;
    }
    if (!image) return;
    // A full turn ends in the orientation it began with, so with linear easing the repeats join
    // without a jump.
    tween = engine::tweens::LocalRotate(image->transform(), engine::Vector3(0, 0, -360), kSpinSeconds,
                                        engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1)
                .SetLink(image);
}

void UIWaitAd::OnClosed() {
    isWaitLoadingAd = false;
    // A closed page costs nothing per frame.
    tween.Pause();
    UIBase::OnClosed();
}

void UIWaitAd::HideAndShowText() {
    // The flag is not touched here; lowering it is left to OnClosed.
    CloseMe();
    PromptText::CreatePromptText("AD_Fail");
}
