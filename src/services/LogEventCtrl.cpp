/*
 * Drives a button and its dot from the news log held by LogEventMgr. Start finds the parts,
 * subscribes to new entries and language changes, and refreshes once; both events run the same
 * refresh, which shows or hides the whole object and consumes the manager's new-entry flag.
 */
#include "services/LogEventCtrl.h"

#include "core/GameEvent.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/LogEventMgr.h"
#include "services/UILogInfo.h"
#include "tutorial/GuideMgr.h"
#include "ui/ButtonCtrl.h"
#include "ui/UIManager.h"

void LogEventCtrl::RegisterComponentType() {
    engine::ComponentTypes::Register<LogEventCtrl>("LogEventCtrl");
}

void LogEventCtrl::Start() {
    m_btnLog = ButtonCtrl::RegistBtnAndClick(&gameObject().transform(), "btn_log",
                                             [this](const std::string& name) { OnBtnLog(name); });
    // Without the child or its image the dot stays unset, hence the checks before each use.
    if (engine::Transform* dot = gameObject().transform().Find("img_dot"))
        m_imgDot = dot->gameObject().GetComponent<engine::Image>();
    if (m_imgDot) m_imgDot->gameObject().SetActive(false);
    QEventSystem::RegisterEvent(GameEvent::NewLogEvent, this, &LogEventCtrl::OnNewLogEvent);
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &LogEventCtrl::OnSwitchLanguage);
    UpdateLogEventState();
}

void LogEventCtrl::UpdateLogEventState() {
    // Leaving early keeps the new-entry flag as it is, so a refresh after the tutorial can still
    // light the dot.
    if (GuideMgr::GetInstance().IsGuide()) return;
    LogEventMgr& log = LogEventMgr::GetInstance();
    if (log.GetLogEventCount() == 0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (m_imgDot) m_imgDot->gameObject().SetActive(log.NewLogFlag());
    // Cleared only after the dot has read it; the other order would keep the dot dark.
    log.NewLogFlag(false);
}

void LogEventCtrl::OnBtnLog(const std::string&) {
    if (GuideMgr::GetInstance().IsGuide()) return;
    if (m_imgDot) m_imgDot->gameObject().SetActive(false);
    UIManager::GetInstance().ShowPage<UILogInfo>();
}

void LogEventCtrl::OnNewLogEvent(int32_t, const QEventSystem::Args&) {
    UpdateLogEventState();
}

void LogEventCtrl::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    UpdateLogEventState();
}
