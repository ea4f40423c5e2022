#pragma once
// The hospital news log: the last happenings of the hospital (litter cleaned, repairs, ghosts
// caught, departments opened or upgraded, rare patients, failed cures ...), heard from the bus and
// kept in memory only, with each entry's text built from the news-log table.
//
// The game scene creates it at its start, before the first characters, so that the opening of a
// new game is recorded too. Like the other bus-fed managers it lives for the process: the bus is
// reset together with it, so its handlers are never unregistered.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "data/TopInfoConfig.h"
#include "engine/base/Value.h"
#include "hospital/DepartmentType.h"
#include "services/LogEventType.h"
#include "services/LogEvtData.h"

namespace engine {
struct Sprite;
}

class LogEventMgr : public Strake::Common::Singleton<LogEventMgr> {
  public:
    // Registers for the game events that make entries and reads the news-log table.
    void Init() override;
    // Empties the entries and the table rows (the game's clear-down); the rows are read again on
    // their next use.
    void Clear();

    // Appends an entry stamped with the local time now, drops the oldest beyond the limit, sets
    // the new-entry flag and sends NewLogEvent.
    void AddNewLogEvent(LogEventType type, std::vector<engine::Value> param);
    int32_t GetLogEventCount() const { return static_cast<int32_t>(m_logList.size()); }
    std::optional<LogEvtData> GetLatestEventData() const;
    // Counted from the oldest, or from the newest when `reverse`; none outside the entries.
    std::optional<LogEvtData> GetLogEventDataByIndex(int32_t index, bool reverse) const;
    // The first table row of that type; none when the table has none.
    Config::TopInfoConfig::CellPtr GetTopInfoCellByType(LogEventType type);
    // The entry's text in the current language; "" for no entry or a type without a row. A text
    // whose placeholders cannot be filled is shown as it stands.
    std::string GetLegEventDesc(const std::optional<LogEvtData>& data);
    // Flag 0: the furniture's name at level 1; 1: the staff name; anything else "".
    static std::string GetUpgradeDepartTargetName(DepartmentType department, int32_t targetId, int32_t flag);
    static const engine::Sprite* LoadItemSprite(const std::string& icon);

    bool NewLogFlag() const { return m_newLogFlag; }
    void NewLogFlag(bool value) { m_newLogFlag = value; }

    // Oldest first, at most GameDefine::MaxLogEventNum.
    std::deque<LogEvtData> m_logList;
    // The news-log table's rows, in the table's order.
    std::vector<Config::TopInfoConfig::CellPtr> m_infoCellList;
    bool m_newLogFlag = false;

  private:
    void RegisterEvents();
    void LoadInfoCells();

    void OnCleanTrash(int32_t key, const QEventSystem::Args& args);
    void OnFinishFixDepartmentDevice(int32_t key, const QEventSystem::Args& args);
    void OnRemoveGhost(int32_t key, const QEventSystem::Args& args);
    void OnUnlockDepartment(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentUpdate(int32_t key, const QEventSystem::Args& args);
    void OnStaffUpdate(int32_t key, const QEventSystem::Args& args);
    void OnCreatePatient(int32_t key, const QEventSystem::Args& args);
    void OnCurePatient(int32_t key, const QEventSystem::Args& args);
    void OnDropTrash(int32_t key, const QEventSystem::Args& args);
    void OnAddClickAwardCar(int32_t key, const QEventSystem::Args& args);
};
