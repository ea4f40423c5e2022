#pragma once
// The page shown while a rewarded video is asked for and none is ready yet: a spinning loader. It
// has no shade behind it and no pop animation.

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"

class UIWaitAd final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIWaitAd";
    // One turn of the loader.
    static constexpr float kSpinSeconds = 2.0f;

    // True from the moment the wait opens the page until the page closes.
    static inline bool isWaitLoadingAd = false;
    // Raises isWaitLoadingAd and opens the page.
    static void Open();

    UIWaitAd();

    void RegisterComponents() override;
    void Refresh() override;
    void OnClosed() override;

    // Closes the page and shows the toast of "AD_Fail".
    void HideAndShowText();

    engine::Ref<engine::Image> loadImage;
    engine::Tween tween;
};
