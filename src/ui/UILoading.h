#pragma once
// The boot scene's loading page: the game's title in the player's script and a bar that fills in
// two seconds. A full bar asks for the hospital scene once; the page closes when it is active.

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/UIBase.h"

class UILoading final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UILoading";
    static constexpr std::string_view kGameSceneName = "test03";
    static constexpr float kFillPerSecond = 0.5f;

    UILoading();

    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override {}
    void Update() override;
    void Hide() override;

    void UpdateLogoTitle();

    engine::Ref<engine::Slider> m_progressor;
    engine::Ref<engine::Image> logo_ch;  // simplified Chinese
    engine::Ref<engine::Image> logo_tw;  // traditional Chinese
    engine::Ref<engine::Image> logo_en;  // every other language
    bool m_loadingFinish = false;
};
