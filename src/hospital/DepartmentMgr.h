#pragma once
// The scene side of the hospital's departments: the registries of the department components of
// the hospital scene (click boxes, lock markers, scene roots, doors, litter points), the unlock
// flow from purchasable through the build timer to open, the staff placed when a department opens
// and at every start, the counting and listing questions about departments, and what a tap on a
// department opens. The saved department records are reached only through DepartmentDataMgr.
// Created before the furniture index, which reads the department rows filed here: every row of
// the department table, of either hospital, under its type.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "data/DepartmentConfig.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentState.h"
#include "hospital/DepartmentType.h"
#include "hospital/LockStateType.h"

class Cleaner;
class DepartmentBehaviour;
class DepartmentFixRun;
class DepartmentLock;
class DepartmentTransformMono;
class DoorCtrl;
class Patient;
class RoleBase;
class RoleEventBehaviour;
enum class RoleType : int32_t;

namespace engine {
class GameObject;
struct Sprite;
class Transform;
}  // namespace engine

class DepartmentMgr : public Strake::Common::Singleton<DepartmentMgr> {
  public:
    // The random mission's search for an upgradable department gives up after this many draws.
    static constexpr int32_t kUpgradeDraws = 10;

    void Init() override;
    void InitDepartmentTransform();

    // Start-up steps, in the order the hospital scene calls them.
    void UpdataAllDepartmentUnlock();
    void AllDepartmentInit();
    void CreateDepartmentNurses();
    void UpdataAllDepartmentBuyFurnitureTips() {}
    void DepartmentBoxUpDate();

    // Registration by the department components of the scene while it wakes.
    // Each replaces an earlier registrant of the department; none is ignored.
    void RegisterDepartmentBehaviour(DepartmentType type, DepartmentBehaviour* behaviour);
    void RegisterDepartmentLockMask(DepartmentType type, DepartmentLock* mask);
    // A second scene root for the same department is refused with an error.
    void AddDepartmentMono(DepartmentTransformMono& mono);
    // Appends; none is ignored.
    void RegisterDepartmentDoor(DepartmentType type, DoorCtrl* door);
    void RegisterDepartmentTrash(RoleEventBehaviour& point);
    // Empties the scene registries and the caches (the table rows stay).
    void Clear();

    // Lookups; none when nothing is registered.
    DepartmentBehaviour* GetDepartmentBehaviour(DepartmentType type) const;
    // The transform of the click box: where the camera and the tutorial finger point.
    engine::Transform* GetDepartmentTransform(DepartmentType departType) const;
    DepartmentLock* GetDepartmentLock(DepartmentType departType) const;
    // The scene root's object (its room model).
    engine::GameObject* GetDepartmentByType(DepartmentType type) const;
    // The department's table row; none, with the type in the error log, when the table has no row for it.
    Config::DepartmentConfig::CellPtr GetDepartmentSceneInfoCell(DepartmentType departmentType) const;

    // Unlocking. DepartmentCanUnlock completes a build whose time is over (the data side only).
    LockStateType DepartmentCanUnlock(DepartmentType departmentType) const;
    bool IsDepartmentUnlocking(DepartmentType departmentType) const {
        return DepartmentCanUnlock(departmentType) == LockStateType::Building;
    }
    // The caller has taken the price.
    void StartUnlockDepartment(DepartmentType departmentType);
    // Negative once the build is over.
    int32_t GetResidueSecond(DepartmentType department) const;
    void FinishUnlockDepartment(DepartmentType department);
    void SetDepartmentUnlock(DepartmentType departmentType);
    void DepartmentUnLock(DepartmentType departmentType, LockStateType departmentLockType);
    void SetDoorActive(DepartmentType departmentType, bool active);

    // Staff.
    void SetDefaultStaff(DepartmentType departmentType);
    void SetDefaulNewtStaff(DepartmentType departmentType);
    // Hires into an empty slot or raises the slot's staff one level; the id now in the slot, -1
    // when the slot's staff is at its top level.
    int32_t DepartmentStaffSetWork(DepartmentType departmentType, int32_t staffID);
    void CreateDepartDoctorAndNurse(DepartmentType departmentType);
    void CreateDepartCleanerAndCleaner(DepartmentType departmentType);
    void CreateDepartOhterNurse(DepartmentType departmentType);
    void CreateDepartOthersJobRole(DepartmentType departmentType);
    RoleBase* GetDepartmentStaff(DepartmentType departmentType, int32_t index) const;
    RoleBase* GetCureDepartmentStaff(DepartmentType departmentType, int32_t index, RoleType roleType) const;
    RoleBase* GetNoCureDepartmentStaff(DepartmentType departmentType,
                                       const Config::StaffCell& staffCell) const;
    bool DepartmentHaveNurse(DepartmentType departmentType) const;
    bool IsDepartDoctorOnResting(DepartmentType departmentType) const;

    // Queries.
    int32_t GetTotalDepartmentCount() const;
    // Also marks the cached clinic count stale.
    int32_t GetAllTpyesUnlockedDepartmentCount();
    // The manager's own list, recounted when stale; callers must not change it.
    const std::vector<DepartmentType>& GetUnlockedCureDepartmentList();
    int32_t GetUnlockedCureDepartmentCount();
    std::vector<DepartmentType> GetAllUnlockedDepartmentTypes() const;
    bool IsAllDepartmentsUnlocked() const;
    void UpdataDepartmentUnlockCount();
    static bool IsCureDepartment(DepartmentType departmentType) {
        return static_cast<int32_t>(departmentType) < 20;
    }
    static bool IsIdleDepartment(DepartmentType departmentType);
    bool IsDepartmentUnlock(DepartmentType departmentType) const;
    DepartmentState GetDepartmentState(DepartmentType departmentType) const;
    const std::vector<DepartmentType>& GetDepartStateList() const { return m_departStateList; }
    void UpdateDepartStateList();
    const engine::Sprite* GetDepartmentIconSprite(DepartmentType departmentType) const;
    const engine::Sprite* GetDepartmentPreviewSprite(DepartmentType departmentType) const;
    float GetDepartmentPayMoney(DepartmentType departmentType) const;
    int32_t GetAllUnlockDepartsAverageCurePayMoney();
    bool IsAnyDepartmentCanUpgrade() const;
    DepartmentType GetRandomCanUpgradeDepartment() const;

    // The patient last sent to treatment in each department.
    void AddCurePatient(DepartmentType departmentType, Patient& patient);
    bool IsHaveCurePatient(DepartmentType departmentType) const;
    void RomeCurePatient(DepartmentType departmentType) { departmentCureRole.Remove(departmentType); }

    void ShowDepartmentClickPopup(engine::GameObject& departObj, DepartmentType type);
    void CreateDepartmentTrash(DepartmentType departmentType);

    // Each schedules the furniture tips for the next frame; a diamond change reaches both.
    void OnGoldDiamondChange(int32_t key, const QEventSystem::Args& param);
    void OnDiamondChanged(int32_t key, const QEventSystem::Args& param);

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

    engine::Dictionary<DepartmentType, engine::Ref<DepartmentTransformMono>> departmentTransformDic;
    engine::Dictionary<DepartmentType, engine::Ref<DepartmentBehaviour>> departmentBehaviourDic;
    engine::Dictionary<DepartmentType, engine::Ref<DepartmentLock>> departmentLockMaskDictionary;
    engine::Dictionary<DepartmentType, std::vector<engine::Ref<DoorCtrl>>> departmentDoorDic;
    engine::Dictionary<DepartmentType, std::vector<engine::Ref<RoleEventBehaviour>>> departmentTrashDic;
    engine::Dictionary<DepartmentType, engine::Ref<Patient>> departmentCureRole;
    // Valid only while m_unLockDepartmentCount is 1 or more; below 1: recount on next use.
    std::vector<DepartmentType> m_unlockCureDepartmentList;
    std::vector<DepartmentType> m_departStateList;
    int32_t m_unLockDepartmentCount = -1;
    // The handymen assigned to each broken device, and those at work on it, in order.
    engine::Dictionary<DepartmentType, CleanerLists> departmentErrorCleaners;
    engine::Dictionary<DepartmentType, CleanerLists> departmentFixCleanerCount;
    std::vector<std::shared_ptr<DepartmentFixRun>> m_fixRuns;

    // ---- furniture in the scene and the scene roots' forwarders (DepartmentFurniture.cpp) ----
    static constexpr const char* kBuyFurnitureMaterial = "Material/BuyFurniture";
    static constexpr const char* kFurnitureLevelupMaterial = "Material/FurnitureLevelup";
    // Shows the owned furniture of an open department at its level and hides the rest.
    void UpdateDepartmentDevice(DepartmentType departmentType);
    void DepartmentBuyDevice(DepartmentType departmentType, int32_t type);
    bool IsHaveDepartmentFurniture(DepartmentType departmentType, int32_t furnitureType) const;
    engine::Transform* GetFurnitureTransform(DepartmentType departmentType, int32_t type) const;
    // The highlights the furniture page puts on the selected piece: where a piece not yet owned
    // will stand, and over an owned piece.
    void ShowBuyFurnitureFlash(DepartmentType departmentType, int32_t furnitureType);
    void ShowFurnitureLevelUpFlash(DepartmentType departmentType, int32_t id);
    void HideBuyFurnitureFlash(DepartmentType departmentType);
    void HideFurnitureLevelUpFlash(DepartmentType departmentType);
    void HideAllFlash(DepartmentType departmentType);
    // A blinking copy of the piece in the material of the path; none for a piece without a mesh.
    engine::GameObject* CopyFurniture(engine::GameObject& furnitureObj, const std::string& pathMaterial);
    engine::GameObject* GetDepartmentCureDevice(DepartmentType departmentType, int32_t cureDeviceIndex) const;
    // Pooled copies of the department's treatment devices for the pages' previews, the caller's to
    // give back: the scene root's first device, else the pieces the row's device list names by type.
    std::vector<engine::GameObject*> CreateDepartmentCureDevice(DepartmentType departmentType) const;
    bool IsCureFinishChangePatientModel(DepartmentType departmentType) const;
    void UpdataDepartmentBuyFurnitureTip(DepartmentType) {}
    void DepartmentPlayCureAni(DepartmentType departmentType, float speed, std::function<void()> action,
                               int32_t cureDeviceIndex);
    void DepartmentStopCureAni(DepartmentType departmentType, int32_t cureDeviceIndex);

  private:
    void RecountUnlockedCureDepartments();
    void CreateDeviceDoctors(DepartmentType departmentType) const;
    // Hires the free level-1 staff of every role but CureDoctor; skipRoleWithEntry also skips the
    // roles the department's staff record already names.
    void PlaceFreeStaff(DepartmentType departmentType, bool skipRoleWithEntry);
    void ScheduleBuyFurnitureTips();
    void StepFixRun(const std::shared_ptr<DepartmentFixRun>& run);
    void EndFixRun(const std::shared_ptr<DepartmentFixRun>& run, bool repaired);

    engine::Dictionary<DepartmentType, Config::DepartmentConfig::CellPtr> departmentSceneInfoCells;
};
