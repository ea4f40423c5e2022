#pragma once
// The speed-up page of the bottom bar: five minutes of the hospital-wide speed-cure boost for
// diamonds or a rewarded video, and what is left of the boost (the slider is full from twelve
// minutes up). Purchases stack; the page stays open.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UISpeedUp final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UISpeedUp";

    UISpeedUp();
    ~UISpeedUp() override;

    void RegisterComponents() override;
    void RegisterEvents() override;
    void Refresh() override;
    void OnClosed() override;

    void UpdateCdTime();
    void OnBtnDiamond(const std::string& name);
    void OnBtnVideo(const std::string& name);
    void RewardResut(bool isSuccess);
    void GetSpeedCureReward();
    void OnBtnClose(const std::string& name);
    void OnUpdateAdBtnState(int32_t key, const QEventSystem::Args& param);
    // Whole seconds of boost left, never below 0.
    static int64_t SpeedCureSecondsLeft();

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnDiamond;
    engine::Ref<engine::Button> m_btnVideo;
    engine::Ref<engine::Text> m_btnVideoText;
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::Text> m_timeTxt;
    engine::Subscription m_speedDisposal;

  private:
    bool m_registered = false;
};
