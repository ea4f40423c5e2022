#pragma once
// The scene side of the hospital's departments. Created before the furniture index, which reads the
// department rows filed here: every row of the department table, of either hospital, under its type.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/DepartmentConfig.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentType.h"
#include "hospital/LockStateType.h"

class Cleaner;
class DepartmentBehaviour;
class DepartmentFixRun;
class DepartmentTransformMono;
class RoleEventBehaviour;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DepartmentMgr : public Strake::Common::Singleton<DepartmentMgr> {
  public:
    void Init() override;
    void InitDepartmentTransform();

    // The department's table row; none, with the type in the error log, when the table has no row for it.
    Config::DepartmentConfig::CellPtr GetDepartmentSceneInfoCell(DepartmentType departmentType) const;

    // Steps of the hospital's start order; the department objects, locks and staff come with
    // the hospital structure, so for now each finds nothing to do.
    void UpdataAllDepartmentUnlock() {}
    void AllDepartmentInit() {}
    void CreateDepartmentNurses() {}
    void UpdataAllDepartmentBuyFurnitureTips() {}
    void DepartmentBoxUpDate() {}

    // Opens the tapped department's page; the department pages come with the hospital structure,
    // so for now it logs the tap.
    void ShowDepartmentClickPopup(engine::GameObject& obj, DepartmentType type);
    // The transform of the department's click box; none without one.
    engine::Transform* GetDepartmentTransform(DepartmentType departmentType) const;
    // The department's scene root (its room model); none when the scene has none.
    engine::GameObject* GetDepartmentByType(DepartmentType departmentType) const;
    // Files a department's scene root; a second root for the same department is refused.
    void AddDepartmentMono(DepartmentTransformMono& mono);
    // A department's litter spot, handed over by the scene-point registry; litter comes with the
    // incidents, so it is not kept yet.
    void RegisterDepartmentTrash(RoleEventBehaviour&) {}
    // Pooled copies of the department's treatment devices, the caller's to give back: a copy of the
    // device object the department's scene holds; none without one (the device rows of the
    // department table come with the hospital structure).
    std::vector<engine::GameObject*> CreateDepartmentCureDevice(DepartmentType departmentType) const;

    // From the current hospital's saved department records.
    bool IsDepartmentUnlock(DepartmentType type) const;
    bool IsAllDepartmentsUnlocked() const;
    int32_t GetAllTpyesUnlockedDepartmentCount() const;
    std::vector<DepartmentType> GetDepartStateList() const;
    // The department's lock state; Lock until the lock boards set one.
    LockStateType DepartmentCanUnlock(DepartmentType type) const {
        const LockStateType* state = departmentLockStates.Find(type);
        return state ? *state : LockStateType::Lock;
    }
    // The open treatment clinics in table order, recounted while the count is below 1.
    const std::vector<DepartmentType>& GetUnlockedCureDepartmentList();
    // Construction litter and the staff the table gained since a department opened come with the
    // department scene; until then a department opens without them.
    void CreateDepartmentTrash(DepartmentType) {}
    void SetDefaulNewtStaff(DepartmentType) {}
    // The average cure pay of the unlocked clinics (0 while none is known).
    int32_t GetAllUnlockDepartsAverageCurePayMoney() const { return averageCurePayMoney; }

    // Equipment breakdown and repair (DepartmentMgrDeviceError.cpp).
    using CleanerLists = engine::Dictionary<int32_t, std::vector<engine::Ref<Cleaner>>>;
    // The draw after a treatment that did not end in a death.
    void RandomDepartmentDeviceErrorState(DepartmentType departmentType, int32_t cureDeviceIndex);
    // Start-up: the repair buttons of the saved breakdowns of the open departments.
    void UpdateDepartmentDeviceError();
    int32_t GetDepartmentErrorCleanerCount(DepartmentType departmentType, int32_t cureDeviceIndex) const;
    void AddDepartmentErrorCleaner(DepartmentType departmentType, Cleaner& cleaner, int32_t cureDeviceIndex);
    void RemoveDepartmentErrorCleaner(DepartmentType departmentType, Cleaner& cleaner,
                                      int32_t cureDeviceIndex);
    // The handyman's place in the device's list, by character id; -1 when absent.
    int32_t GetDepartmentErrorCleanerIndex(DepartmentType departmentType, const Cleaner& cleaner,
                                           int32_t cureDeviceIndex) const;
    // A handyman starts work on a broken device: a repair run of its own on the device's shared ring.
    void StartFixDepartment(DepartmentType departmentType, Cleaner& cleaner, int32_t cureDeviceIndex);
    std::vector<DepartmentType> GetNoDeviceErrorDepeartmentList();
    std::vector<DepartmentType> GetDeviceErrorDepeartmentList() const;
    int32_t GetDeviceErrorDepeartmentCount() const {
        return static_cast<int32_t>(GetDeviceErrorDepeartmentList().size());
    }
    // Also true while no clinic is open.
    bool IsAllDepartmentDeviceError();
    void ClearDeviceErrorWork();

    void Clear() {
        ClearDeviceErrorWork();
        departmentTransformDic.Clear();
        departmentLockStates.Clear();
        departmentBehaviours.Clear();
        departmentCureDevices.Clear();
        m_unLockDepartmentCount = -1;
    }

    // The scene root of each department, filed by the root itself when it is created.
    engine::Dictionary<DepartmentType, engine::Ref<DepartmentTransformMono>> departmentTransformDic;
    // The lock state of each department that has a lock board.
    engine::Dictionary<DepartmentType, LockStateType> departmentLockStates;
    // The click box of each department in the scene.
    engine::Dictionary<DepartmentType, engine::Ref<DepartmentBehaviour>> departmentBehaviours;
    // The treatment device object each department's scene holds.
    engine::Dictionary<DepartmentType, engine::Ref<engine::GameObject>> departmentCureDevices;
    int32_t averageCurePayMoney = 0;
    // The number of open treatment clinics; below 1: recount on next use.
    int32_t m_unLockDepartmentCount = -1;
    std::vector<DepartmentType> m_unlockCureDepartmentList;
    // The handymen assigned to each broken device, and those at work on it, in order.
    engine::Dictionary<DepartmentType, CleanerLists> departmentErrorCleaners;
    engine::Dictionary<DepartmentType, CleanerLists> departmentFixCleanerCount;
    std::vector<std::shared_ptr<DepartmentFixRun>> m_fixRuns;

    // neutral until built
    engine::GameObject* GetDepartmentCureDevice(DepartmentType, int32_t) const { return nullptr; }

  private:
    void StepFixRun(const std::shared_ptr<DepartmentFixRun>& run);
    void EndFixRun(const std::shared_ptr<DepartmentFixRun>& run, bool repaired);

    engine::Dictionary<DepartmentType, Config::DepartmentConfig::CellPtr> departmentSceneInfoCells;
};
