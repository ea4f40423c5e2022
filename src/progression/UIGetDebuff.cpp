/*
 * Funnels the OK button, the ad answer and OnClosed into ApplyDebuffEffect, where m_chosen lets
 * just the first of them act. Refresh resets that flag, so it must run before each showing.
 * Starting a video does not set the flag: a page closed while the ad runs settles the penalty in
 * OnClosed, and the later answer then changes nothing. Ad events only restyle the cancel button.
 */
#include "progression/UIGetDebuff.h"

#include <algorithm>

#include "core/AtlasType.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "hospital/DepartmentType.h"
#include "progression/HistoryMgr.h"
#include "services/ADMgr.h"
#include "services/ThirdPartMgr.h"
#include "services/ThirdPartTAEventTool.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"

UIGetDebuff::UIGetDebuff() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
}

UIGetDebuff::~UIGetDebuff() {
    if (!m_registered) return;
    QEventSystem::UnRegisterEvent(GameEvent::UpdateAdBtnState, this, &UIGetDebuff::OnUpdateAdBtnState);
    QEventSystem::UnRegisterEvent(GameEvent::StartGuide, this, &UIGetDebuff::OnStartGuide);
}

void UIGetDebuff::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnOK = RegistBtnAndClick("bgImage/buttons/btn_ok", [this](const std::string& n) { OnBtnOK(n); });
    m_btnAdCancel =
        RegistBtnAndClick("bgImage/buttons/btn_cancel", [this](const std::string& n) { OnBtnAdCancel(n); });
    m_btnAdCancelText = RegistCompent<engine::Text>("bgImage/buttons/btn_cancel/Text");
    m_btnDebuffBg = RegistBtnAndClick(
        "bgImage/txt_debuff_bg", [](const std::string&) {}, false);
}

void UIGetDebuff::RegisterEvents() {
    UIBase::RegisterEvents();
    m_registered =
        QEventSystem::RegisterEvent(GameEvent::UpdateAdBtnState, this, &UIGetDebuff::OnUpdateAdBtnState);
    QEventSystem::RegisterEvent(GameEvent::StartGuide, this, &UIGetDebuff::OnStartGuide);
}

void UIGetDebuff::Refresh() {
    UIBase::Refresh();
    m_chosen = false;
    // Sets the cancel button at once, without waiting for the next ad event.
    OnUpdateAdBtnState(0, {});
}

void UIGetDebuff::ApplyDebuffEffect(bool debuff) {
    if (m_chosen) return;
    // Set before anything is changed, so the OnClosed that follows a button's CloseMe finds the
    // matter settled.
    m_chosen = true;
    PlayerMgr& player = PlayerMgr::GetInstance();
    if (debuff)
        player.AddReduceRevenues(1);
    else
        HistoryMgr::GetInstance().AddHistoryCount(HistoryType::ReduceRevenueBuff, 1);
    // Read before the count is raised below, so this penalty is not included in its own n.
    const int32_t n = player.GetReduceRevenuesCount();
    // The rise grows with n up to a cap: n = 0 gives 2000, n = 1 gives 3000, and from n = 2 on min
    // holds it at 4000.
    player.AddHappy(std::min(10 * n + 20, 40) * 100, static_cast<DepartmentType>(-1));
    player.AddReduceRevenuesCount();
}

void UIGetDebuff::OnBtnOK(const std::string&) {
    ApplyDebuffEffect(true);
    CloseMe();
}

void UIGetDebuff::OnBtnAdCancel(const std::string&) {
    if (m_chosen) return;
    if (!ADMgr::GetInstance().IsCanPlayVideo()) {
        PromptText::CreatePromptText("Video_buffing_02");
        return;
    }
    ThirdPartTAEventTool::GetInstance().StartVideoEvent(VideoEventType::CancelDebuff_video);
    ThirdPartMgr::ShowRewardedAd([this](bool isSuccess) { OnRewardAdResut(isSuccess); });
}

void UIGetDebuff::OnRewardAdResut(bool isSuccess) {
    if (!isSuccess) {
        engine::log::Info("UIGetDebuff: the video was not watched; the penalty stands");
        return;
    }
    ThirdPartTAEventTool::GetInstance().EndVideoEvent(VideoEventType::CancelDebuff_video);
    // Answered after the page closed, the penalty was already accepted.
    if (!m_chosen) {
        ApplyDebuffEffect(false);
        CloseMe();
    }
    // Runs for each completed video, even one whose answer came too late to cancel.
    ADMgr::GetInstance().PlayVideoFinish(true);
}

void UIGetDebuff::OnClosed() {
    if (!m_chosen) ApplyDebuffEffect(true);
    UIBase::OnClosed();
}

void UIGetDebuff::OnStartGuide(int32_t, const QEventSystem::Args&) {
    // The event can come while the page is hidden, since its handler stays on until destruction.
    if (isOpen) CloseMe();
}

void UIGetDebuff::OnUpdateAdBtnState(int32_t, const QEventSystem::Args&) {
    const bool playable = ADMgr::GetInstance().IsCanPlayVideo();
    TextExtension::SetText(m_btnAdCancelText.Get(), playable ? "h_haoping_07" : "Video_buffing_01");
    PageWidgets::SetVideoButtonSprite(m_btnAdCancel.Get(), playable);
}
