/*
 * Shows the news log as a scrolling list that is rebuilt whole instead of patched. Building asks
 * the log for its entry count and lets the list create that many rows, so showing the page again
 * and receiving a new entry both go through ReInitLogList.
 */
#include "services/UILogInfo.h"

#include "core/GameEvent.h"
#include "services/LogEventMgr.h"
#include "services/LogItemCell.h"

UILogInfo::UILogInfo() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
    m_bgScaleInOut = false;
    m_customReadyEvent = true;
}

UILogInfo::~UILogInfo() {
    // The registration holds a pointer to this page, so it must be removed with the same event and
    // method before the object is gone.
    QEventSystem::UnRegisterEvent(GameEvent::NewLogEvent, this, &UILogInfo::OnNewLogEvent);
}

void UILogInfo::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    m_logList = RegistCompent<VerticalScrollMove>("log_scroll");
}

void UILogInfo::RegisterEvents() {
    UIBase::RegisterEvents();
    QEventSystem::RegisterEvent(GameEvent::NewLogEvent, this, &UILogInfo::OnNewLogEvent);
}

void UILogInfo::Awake() {
    UIBase::Awake();
    InitLogList();
}

// The first show's list was built a moment ago, in Awake.
void UILogInfo::Refresh() {
    UIBase::Refresh();
    if (m_firstOpen) {
        m_firstOpen = false;
        return;
    }
    ReInitLogList();
}

void UILogInfo::OnUIViewOpened() {
    UIBase::OnUIViewOpened();
}

void UILogInfo::InitLogList() {
    if (VerticalScrollMove* list = m_logList.Get())
        list->InitListData<LogItemCell>(LogEventMgr::GetInstance().GetLogEventCount());
}

void UILogInfo::ReInitLogList() {
    // Old rows go first, because InitLogList builds the full count again. A missing list makes
    // both steps do nothing.
    if (VerticalScrollMove* list = m_logList.Get()) list->RemoveAllItems();
    InitLogList();
}

void UILogInfo::OnNewLogEvent(int32_t, const QEventSystem::Args&) {
    // The arguments are ignored and the count is read afresh, so an entry must be in the log
    // before the event is raised.
    ReInitLogList();
}

void UILogInfo::OnBtnClose(const std::string&) {
    CloseMe();
}
