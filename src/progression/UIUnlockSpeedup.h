#pragma once
// The build speed-up page: shortens the build of a department or an area by twenty minutes, for
// diamonds or a rewarded video, shows the build's progress (speed-ups count as time passed) and
// closes itself once the build has no time left. Opened with an UnLockSpeedData record.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/UnLockSpeedData.h"
#include "ui/UIBase.h"

class UIUnlockSpeedup final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIUnlockSpeedup";

    UIUnlockSpeedup();
    ~UIUnlockSpeedup() override;

    void RegisterComponents() override;
    void RegisterEvents() override;
    void Refresh() override;
    void OnOpened() override;
    void Hide() override;

    void UpdateSpeedUpBtnTime();
    void UpdateDescAndCdProgress();
    void UpdateTimerFunc();
    void UpdateRegionCdTime();
    void UpdateDepartmentCdTime();
    void SpeedUpUnlockOnce(int32_t minutes);
    void OnBtnDiamondSpeed(const std::string& name);
    void OnBtnVideoSpeed(const std::string& name);
    void RewardResut(bool isSuccess);
    void OnBtnClose(const std::string& name);
    void OnUpdateAdBtnState(int32_t key, const QEventSystem::Args& param);
    void UpdateUnlockInfo();

    // Whole seconds left of the page's build now; 0 for a build that is over or has no record.
    int64_t SecondsLeft() const;
    // The part of the build passed: 1 with nothing left or no length, else (length - left) / length.
    static double BuildProgress(int64_t start, int64_t end, int64_t left);

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnVideoSpeed;
    engine::Ref<engine::Button> m_btnDiamondSpeed;
    engine::Ref<engine::Text> m_txtDiamond;
    engine::Ref<engine::Text> m_txtDiamondDesc;
    engine::Ref<engine::Text> m_txtViedoDesc;
    engine::Ref<engine::Text> m_txtUnlockDesc;
    engine::Ref<engine::Text> m_sliderTime;
    engine::Ref<engine::Slider> m_slider;
    UnLockSpeedData unLockSpeedData;
    engine::Subscription m_iDisposable;

  private:
    void ShowCdTime(int64_t start, int64_t end, int64_t left, const std::string& name);

    bool m_registered = false;
    bool m_videoAsked = false;  // a video was asked for this showing and not answered yet
};
