#pragma once
// The single random mission beside the daily and weekly lists: drawn from the random-mission
// table, counted from game events, paid in gold when the player taps its chest. The mission lives
// in the save record's `randMission`; this manager keeps only the table's lookups and the kind
// drawn last in this run. Its handlers stay registered for the life of the process.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "data/MissionsRandomConfig.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "hospital/DepartmentType.h"
#include "progression/MissionState.h"
#include "progression/RandMissionData.h"
#include "progression/RandMissionType.h"

namespace engine {
struct Sprite;
}

class RandMissionMgr : public Strake::Common::Singleton<RandMissionMgr> {
  public:
    using Row = std::shared_ptr<const Config::MissionsRandomCell>;

    // Up to this many rewards counted, an upgrade mission names the CosPlay clinic.
    static constexpr int32_t kCosPlayMissions = 10;

    // Registers the counting handlers, then builds the lookups from the table.
    void Init() override;
    // Empties the lookups and forgets the last kind; the next use rebuilds them.
    void Clear();

    // The saved mission, drawn first when there is none, and checked on the way: an upgrade
    // mission naming no department is replaced, a cure-pay target not priced yet is priced.
    RandMissionData& GetCurRandMissionData();
    MissionState GetCurRandMissionStatus();
    RandMissionType GetCurRandMissionType();
    // The department of a saved upgrade mission, Unkown for other kinds; draws nothing.
    DepartmentType GetCurRandMissionDepartment() const;
    Row GetRandMissionCell(RandMissionType missionType);
    const engine::Sprite* GetCurRandMissionIconSprite();
    // "" when the kind has no row.
    std::string GetCurRandMissionDesc();
    // The slider's value: 1 when complete, 0 without a target, else the share reached.
    float GetCurRandMissionProgress();

    RandMissionType GetNextRandMissionType();
    // One draw among the table's kinds but the upgrade and the kind drawn last; the last kind
    // again when it is the only one; Unkonwn when the list is empty.
    RandMissionType GetRandMissionTypeExcludeUpgradeDepart();
    // A department whose upgrade is available (CosPlay for the first missions), Unkown when none.
    DepartmentType GetUpgradeTargetDepartment();
    void UpdateNextRandMission();

    bool IsCurMissionCompleted();
    // Pays a complete mission and draws the next; nothing for a running one.
    void GetCurMissionReward();
    void ClaimCurRandMissionReward();
    // `depart` is a DepartmentType, -1 for kinds that name none.
    void AddRandMissionCompleteNum(RandMissionType missionType, int64_t count, int32_t depart);

    // A stored department number: whole numbers in the 32-bit range (as integer, real or text).
    static std::optional<int32_t> ParseParam(const engine::Value& param);

    RandMissionType LastRandMission() const { return m_lastRandMisson; }

  private:
    void RegisterEvents();
    void UnRegisterEvents();
    void InitTables();
    void EnsureTables();
    RandMissionData& Record();
    // The row's target, or 1 without a row.
    int32_t RowCondition(RandMissionType type);
    // The row's target times the average cure pay, stopped at the 32-bit limit.
    int32_t CureGoldTarget();
    // An upgrade mission names a department when its param is a known department but Unkown.
    static bool NamesDepartment(const RandMissionData& data);
    bool IsOtherGuideRunning() const;

    void OnCurePatient(int32_t key, const QEventSystem::Args& args);
    void OnGetCureReward(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentUpdate(int32_t key, const QEventSystem::Args& args);
    // The events that advance their kind by one.
    void OnCountOnce(int32_t key, const QEventSystem::Args& args);

    engine::Dictionary<RandMissionType, Row> m_randMissionDict;
    std::vector<RandMissionType> m_missionTypesExludeUpgradDepart;
    RandMissionType m_lastRandMisson = RandMissionType::Unkonwn;
    bool m_tablesBuilt = false;
};
