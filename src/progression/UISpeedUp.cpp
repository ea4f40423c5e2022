/*
 * Sells extra time on a timed boost for diamonds or a watched video, and shows how much of it is
 * left. Both ways end in GetSpeedCureReward, which adds the time and redraws the countdown. While
 * the page is open a one-second timer redraws it too, reading the end time from the player's
 * record on each tick, so the page keeps no countdown of its own.
 */
#include "progression/UISpeedUp.h"

#include <algorithm>
#include <cmath>

#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/SoundMgr.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
#include "incidents/GameEventMgr.h"
#include "services/ADMgr.h"
#include "services/ThirdPartMgr.h"
#include "services/ThirdPartTAEventTool.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"

UISpeedUp::UISpeedUp() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
    m_bgScaleInOut = false;
    m_customReadyEvent = true;
}

UISpeedUp::~UISpeedUp() {
    // Only a registration that succeeded is undone, before the object it points to is gone.
    if (m_registered)
        QEventSystem::UnRegisterEvent(GameEvent::UpdateAdBtnState, this, &UISpeedUp::OnUpdateAdBtnState);
}

void UISpeedUp::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    m_btnDiamond =
        RegistBtnAndClick("bgImage/buttons/btn_diamond", [this](const std::string& n) { OnBtnDiamond(n); });
    m_btnVideo =
        RegistBtnAndClick("bgImage/buttons/btn_video", [this](const std::string& n) { OnBtnVideo(n); });
    m_btnVideoText = RegistCompent<engine::Text>("bgImage/buttons/btn_video/txt");
    m_slider = RegistCompent<engine::Slider>("bgImage/slider_time");
    m_timeTxt = RegistCompent<engine::Text>("bgImage/slider_time/txt_time");
}

void UISpeedUp::RegisterEvents() {
    UIBase::RegisterEvents();
    m_registered =
        QEventSystem::RegisterEvent(GameEvent::UpdateAdBtnState, this, &UISpeedUp::OnUpdateAdBtnState);
}

void UISpeedUp::Refresh() {
    UIBase::Refresh();
    UpdateCdTime();
    // Refresh can run again without OnClosed in between, so the former timer is stopped first;
    // otherwise two would tick side by side. The direct call above fills the display without
    // relying on the timer.
    m_speedDisposal.Dispose();
    m_speedDisposal =
        engine::Scheduler::Get().Every(1.0, [this](int64_t) { UpdateCdTime(); }, {.owner = gameObject});
    OnUpdateAdBtnState(0, {});
}

void UISpeedUp::OnClosed() {
    // The countdown is redrawn only while the page is open; the next Refresh starts a new timer.
    m_speedDisposal.Dispose();
    UIBase::OnClosed();
}

int64_t UISpeedUp::SpeedCureSecondsLeft() {
    const int64_t end = PlayerMgr::GetInstance().EventRevenuesInfo().SpeedCureTime;
    // A stored end of zero or less counts as no boost.
    if (end <= 0) return 0;
    const int64_t now = PlayerMgr::GetInstance().GameClockNow().Ticks();
    // Part seconds are dropped, so an end 90.9 seconds ahead gives 90. An end already past gives
    // 0, not a negative number.
    return std::max<int64_t>(0, (end - now) / engine::TimeSpan::TicksPerSecond);
}

void UISpeedUp::UpdateCdTime() {
    float value = 0;
    std::string text = "00:00";
    if (GameEventMgr::GetInstance().IsSpeedCureTime()) {
        const int64_t r = SpeedCureSecondsLeft();
        // The limit is in minutes and the time left in seconds, hence the 60. If the limit were 60
        // minutes, 900 seconds left would fill 900 / 3600 = 0.25 of the bar. Time above the limit
        // leaves the bar full while the text goes on showing the real amount.
        constexpr int64_t full = int64_t{GameDefine::MaxBtnSpeedCureBuffTime} * 60;
        // Clamped before the cast, so a very large time left cannot overflow the 32-bit value.
        text = CSUtils::ChangeSecondsToMinutes(static_cast<int32_t>(std::min<int64_t>(r, INT32_MAX)));
        value = static_cast<float>(std::min(r, full)) / static_cast<float>(full);
    }
    if (engine::Slider* slider = m_slider.Get()) slider->SetValueWithoutNotify(value);
    PageWidgets::SetText(m_timeTxt.Get(), text);
}

void UISpeedUp::OnBtnDiamond(const std::string&) {
    const auto price = static_cast<int32_t>(std::floor(
        CSUtils::GetCostDiamondScaleFactor() * static_cast<float>(GameDefine::Current().SpeedUpCureCost)));
    PlayerMgr& player = PlayerMgr::GetInstance();
    if (player.Diamond() < price) {
        if (!GameDefine::Current().EnableDiamondShop) PromptText::CreatePromptText("Diamonds_insufficient");
        return;
    }
    // As with a paid spin, this object stays in scope over both the charge and the added time, so
    // the two belong to one change of the record.
    const auto purchase = player.BeginPurchase();
    if (!player.ConsumeDiamond(price)) return;
    GetSpeedCureReward();
}

void UISpeedUp::OnBtnVideo(const std::string&) {
    if (!ADMgr::GetInstance().IsCanPlayVideo()) {
        PromptText::CreatePromptText("Video_buffing_02");
        return;
    }
    ThirdPartTAEventTool::GetInstance().StartVideoEvent(VideoEventType::BtnSpeedCure_video);
    ThirdPartMgr::ShowRewardedAd([this](bool isSuccess) { RewardResut(isSuccess); });
}

void UISpeedUp::RewardResut(bool isSuccess) {
    // An unsuccessful video leaves the page open and the boost as it was, so the player can try
    // again.
    if (!isSuccess) {
        engine::log::Info("UISpeedUp: the video was not watched; no boost");
        return;
    }
    ThirdPartTAEventTool::GetInstance().EndVideoEvent(VideoEventType::BtnSpeedCure_video);
    GetSpeedCureReward();
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::ui_get_reward, false);
    ADMgr::GetInstance().PlayVideoFinish(true);
}

void UISpeedUp::GetSpeedCureReward() {
    PlayerMgr::GetInstance().AddSpeedCureTime(static_cast<float>(GameDefine::BtnSpeedCureBuffTime));
    PromptText::CreatePromptText("kq_tip10");
    // Shows the added time at once instead of at the next tick.
    UpdateCdTime();
}

void UISpeedUp::OnBtnClose(const std::string&) {
    CloseMe();
}

void UISpeedUp::OnUpdateAdBtnState(int32_t, const QEventSystem::Args&) {
    // This sets only the button's look; OnBtnVideo asks again when pressed, since the ad state may
    // have changed by then.
    const bool playable = ADMgr::GetInstance().IsCanPlayVideo();
    TextExtension::SetText(m_btnVideoText.Get(), playable ? "h_speedup_02" : "Video_buffing_01");
    PageWidgets::SetVideoButtonSprite(m_btnVideo.Get(), playable);
}
