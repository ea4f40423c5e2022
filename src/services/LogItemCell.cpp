/*
 * Fills a row's three widgets from LogEventMgr each time the list assigns it an index, and listens
 * for the news page closing. The listener starts in Init and ends at page close, BeforeDestory or
 * destruction, whichever comes first; m_regEventOK makes repeated calls on either side harmless.
 */
#include "services/LogItemCell.h"

#include <optional>

#include "core/AtlasType.h"
#include "engine/base/DateTime.h"
#include "services/LogEventMgr.h"
#include "services/UILogInfo.h"
#include "ui/PageWidgets.h"
#include "ui/UIEvent.h"

LogItemCell::~LogItemCell() {
    UnRegisterEvents();
}

void LogItemCell::Init(engine::GameObject& object) {
    ItemCell::Init(object);
    m_icon = GetCompent<engine::Image>("icon_log");
    m_txtTime = GetCompent<engine::Text>("txt_time");
    m_txtDesc = GetCompent<engine::Text>("txt_desc");
    RegisterEvents();
}

void LogItemCell::updateItem(int32_t index) {
    ItemCell::updateItem(index);
    // A page close has dropped the handler, so a row used again must register anew; otherwise this
    // call does nothing.
    RegisterEvents();
    UpdateLogInfo();
}

void LogItemCell::BeforeDestory() {
    UnRegisterEvents();
}

void LogItemCell::UpdateLogInfo() {
    LogEventMgr& log = LogEventMgr::GetInstance();
    const std::optional<LogEvtData> data = log.GetLogEventDataByIndex(m_index, true);
    // With no entry at this index the widgets keep what they showed before.
    if (!data) return;
    PageWidgets::SetText(m_txtDesc.Get(), log.GetLegEventDesc(data));
    PageWidgets::SetText(m_txtTime.Get(),
                         engine::DateTime(data->timestamp, engine::DateTimeKind::Local).ToString("HH:mm:ss"));
    const auto row = log.GetTopInfoCellByType(data->type);
    PageWidgets::SetSprite(m_icon.Get(), AtlasType::trophy,
                           row ? LogEventMgr::LoadItemSprite(row->icon()) : nullptr);
}

void LogItemCell::RegisterEvents() {
    if (m_regEventOK) return;
    QEventSystem::RegisterEvent(UIEvent::ClosePage, this, &LogItemCell::OnClosePage);
    m_regEventOK = true;
}

void LogItemCell::UnRegisterEvents() {
    if (!m_regEventOK) return;
    QEventSystem::UnRegisterEvent(UIEvent::ClosePage, this, &LogItemCell::OnClosePage);
    m_regEventOK = false;
}

void LogItemCell::OnClosePage(int32_t, const QEventSystem::Args& args) {
    // The type is tested before AsString, and closes of other pages are ignored.
    if (!args.empty() && args[0].IsString() && args[0].AsString() == UILogInfo::kClassName)
        UnRegisterEvents();
}
