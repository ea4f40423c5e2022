/*
 * Shows the trophy list and rebuilds it when trophy state changes. The first Refresh sorts the
 * trophies and fills the list; later Refresh calls and the two trophy events go through BuildList,
 * which empties the list first. Sorting comes before filling in both paths, since InitListData is
 * given a count and no order.
 */
#include "progression/UITrophy.h"

#include "core/GameEvent.h"
#include "progression/TrophyItemCell.h"
#include "progression/TrophyMgr.h"

UITrophy::UITrophy() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
    m_bgScaleInOut = false;
    m_customReadyEvent = true;
}

// Mirrors RegisterEvents, so that neither event calls into a destroyed page.
UITrophy::~UITrophy() {
    QEventSystem::UnRegisterEvent(GameEvent::TrophyAccomplish, this, &UITrophy::OnTrophyChanged);
    QEventSystem::UnRegisterEvent(GameEvent::GetTrophyReward, this, &UITrophy::OnTrophyChanged);
}

void UITrophy::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string&) { CloseMe(); });
    m_achieveList = RegistCompent<VerticalScrollMove>("bgImage/achieve_scroll");
}

void UITrophy::RegisterEvents() {
    UIBase::RegisterEvents();
    QEventSystem::RegisterEvent(GameEvent::TrophyAccomplish, this, &UITrophy::OnTrophyChanged);
    QEventSystem::RegisterEvent(GameEvent::GetTrophyReward, this, &UITrophy::OnTrophyChanged);
}

// The first show fills the list; every later one builds it anew.
void UITrophy::Refresh() {
    UIBase::Refresh();
    if (m_firstOpen) {
        m_firstOpen = false;
        TrophyMgr::GetInstance().ResortTrophys();
        if (VerticalScrollMove* list = m_achieveList.Get())
            list->InitListData<TrophyItemCell>(TrophyMgr::GetInstance().GetShowTrophyCount());
        return;
    }
    BuildList();
}

void UITrophy::OnUIViewOpened() {
    UIBase::OnUIViewOpened();
}

void UITrophy::BuildList() {
    VerticalScrollMove* list = m_achieveList.Get();
    if (!list) return;
    // The list is emptied before the sort, so no old row outlives a change of order.
    list->RemoveAllItems();
    TrophyMgr::GetInstance().ResortTrophys();
    list->InitListData<TrophyItemCell>(TrophyMgr::GetInstance().GetShowTrophyCount());
}

void UITrophy::OnTrophyChanged(int32_t, const QEventSystem::Args&) {
    BuildList();
}
