#pragma once
// The lifetime counters of the save record (cures, purchases, boosts ...), counted from the bus.
// The handlers are registered when the manager is created, before any page, so listeners added
// later see the counters already updated for the same event. The counts live in the save record
// (PlayerMgr::GetData); this manager keeps none of its own. It lives for the process: the bus is
// reset together with it, so it unregisters only on Clear (the bus's own statics may already be
// gone when it is destroyed at exit).

#include <cstdint>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "hospital/DepartmentType.h"
#include "progression/HistoryData.h"
#include "progression/HistoryType.h"

class Patient;

class HistoryMgr : public Strake::Common::Singleton<HistoryMgr> {
  public:
    // Registers the counting handlers, then creates the record's absent maps.
    void Init() override;
    // Drops the handlers; a later Init registers them again, once.
    void Clear();

    HistoryData& GetHistoryData();
    // A missing counter is added with 0.
    int32_t GetHistoryCount(HistoryType type);
    // Stops at the 32-bit limits; returns the new count.
    int32_t AddHistoryCount(HistoryType type, int32_t addCount);
    int32_t GetCreatePatientsCount(DepartmentType type);
    void AddCreatePatientCount(DepartmentType type, int32_t addCount);
    // The cures in one department; for All the total of every department.
    int32_t GetCurePatientsCount(DepartmentType type);
    int32_t GetTotalCurePatientsCount() { return GetCurePatientsCount(DepartmentType::All); }
    int32_t AddCurePatientCount(DepartmentType type, int32_t addCount);

    // The checks after a successful cure.
    void CheckUnlockHospitalAreaGuide();
    void CheckUnlockLoungeDepartmentGuide(Patient* patient);
    void CheckForceDoctorToReset(Patient* patient);
    // No tutorial starts from the counters for these two.
    void CheckUpgradeDepartmentGuide() {}
    void CheckUnlockCasualtyDepartmentGuide() {}
    // Open for unlocking and affordable with the player's gold.
    bool CheckCanUnlockDepartment(DepartmentType departType);

  private:
    void RegisterEvents();
    void UnRegisterEvents();
    void InitHistoryData();

    void OnCreatePatient(int32_t key, const QEventSystem::Args& args);
    void OnCurePatient(int32_t key, const QEventSystem::Args& args);
    void OnRecruitRole(int32_t key, const QEventSystem::Args& args);
    void OnStaffUpdate(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentUpdate(int32_t key, const QEventSystem::Args& args);
    void OnGoldChanged(int32_t key, const QEventSystem::Args& args);
    void OnDiamondChanged(int32_t key, const QEventSystem::Args& args);
    void OnGetCureReward(int32_t key, const QEventSystem::Args& args);
    void OnUnlockDepartment(int32_t key, const QEventSystem::Args& args);
    void OnPlayVideoComplete(int32_t key, const QEventSystem::Args& args);
    // The events that only add one to their counter.
    void OnCountOnce(int32_t key, const QEventSystem::Args& args);
};
