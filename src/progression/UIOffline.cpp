/*
 * Shows an amount of gold and pays it through Collect, whichever way the page goes away. Refresh
 * arms one payment per showing, and the m_collected flag lets the close callback, OnClosed and the
 * next Refresh all call Collect while only the first of them pays.
 */
#include "progression/UIOffline.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameEvent.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "services/ADMgr.h"
#include "services/ThirdPartFB.h"
#include "services/ThirdPartTAEventTool.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageWidgets.h"

UIOffline::UIOffline() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
}

void UIOffline::RegisterComponents() {
    UIBase::RegisterComponents();
    m_imgReward = RegistCompent<engine::Image>("bgImage/img_reward");
    m_count = RegistCompent<engine::Text>("bgImage/txt_count");
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    m_btnAccept =
        RegistBtnAndClick("bgImage/buttons/btn_accept", [this](const std::string& n) { OnBtnAccept(n); });
}

void UIOffline::Refresh() {
    UIBase::Refresh();
    Collect();  // an earlier showing still closing keeps its gold
    // Page data that is not an int, or is negative, counts as 0. This must follow the Collect
    // above, which still needs the old amount.
    m_amount = m_pageData.IsInt() ? std::max(0, m_pageData.AsInt()) : 0;
    m_collected = false;
    if (GuideMgr::GetInstance().IsGuide()) {
        // No offer now; the close still pays.
        m_rewardCount = 0;
        CloseMe();
        return;
    }
    UpdateRewardCount();
}

void UIOffline::UpdateRewardCount() {
    m_rewardCount = m_amount;
    PageWidgets::SetText(m_count.Get(), fmt::format("x{}", MoneyData(m_rewardCount).GetUnitFormat()));
}

void UIOffline::GetOfflineReward() {
    CloseMe([this] { Collect(); });
}

void UIOffline::OnBtnAccept(const std::string&) {
    GetOfflineReward();
}

void UIOffline::OnBtnClose(const std::string&) {
    GetOfflineReward();
}

void UIOffline::OnTouchCloseMe() {
    GetOfflineReward();
}

void UIOffline::OnClosed() {
    UIBase::OnClosed();
    Collect();
    if (m_rewardCount != 0 && !GuideMgr::GetInstance().IsGuide() && !ADMgr::GetInstance().IsCanPlayVideo())
        QEventSystem::SendEvent(GameEvent::DoubleOfflineReward, {engine::Value(m_rewardCount)});
    // Cleared so that a repeated OnClosed cannot send the offer again.
    m_rewardCount = 0;
}

void UIOffline::Collect() {
    if (m_collected) return;
    // Set before the gold is added, so a nested call returns early. The flag starts as true, which
    // makes the Collect in the very first Refresh do nothing.
    m_collected = true;
    PlayerMgr& player = PlayerMgr::GetInstance();
    player.AddGold(m_amount);
    player.GetData().lastOffLineTime = player.WallClockNow().Ticks();
    ThirdPartTAEventTool::GetInstance().OfflineRewardEvent();
    ThirdPartFB::OfflineRewardEvent();
}
