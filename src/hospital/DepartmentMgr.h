#pragma once
// The scene side of the hospital's departments. Created before the furniture index, which reads the
// department rows filed here: every row of the department table, of either hospital, under its type.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/DepartmentConfig.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentState.h"
#include "hospital/DepartmentType.h"
#include "hospital/LockStateType.h"

class Cleaner;
class DepartmentBehaviour;
class DepartmentFixRun;
class DepartmentLock;
class DepartmentTransformMono;
class DoorCtrl;
class RoleBase;
class RoleEventBehaviour;

namespace engine {
class GameObject;
struct Sprite;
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
        m_unLockDepartmentCount = -1;
    }

    // The scene root of each department, filed by the root itself when it is created.
    engine::Dictionary<DepartmentType, engine::Ref<DepartmentTransformMono>> departmentTransformDic;
    // The lock state of each department that has a lock board.
    engine::Dictionary<DepartmentType, LockStateType> departmentLockStates;
    // The click box of each department in the scene.
    engine::Dictionary<DepartmentType, engine::Ref<DepartmentBehaviour>> departmentBehaviours;
    int32_t averageCurePayMoney = 0;
    // The number of open treatment clinics; below 1: recount on next use.
    int32_t m_unLockDepartmentCount = -1;
    std::vector<DepartmentType> m_unlockCureDepartmentList;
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
    void StepFixRun(const std::shared_ptr<DepartmentFixRun>& run);
    void EndFixRun(const std::shared_ptr<DepartmentFixRun>& run, bool repaired);

    engine::Dictionary<DepartmentType, Config::DepartmentConfig::CellPtr> departmentSceneInfoCells;

  public:
    // neutral until built
    void RegisterDepartmentBehaviour(DepartmentType type, DepartmentBehaviour* behaviour) {
        departmentBehaviours[type] = engine::Ref<DepartmentBehaviour>(behaviour);
    }
    void RegisterDepartmentLockMask(DepartmentType, DepartmentLock*) {}
    void RegisterDepartmentDoor(DepartmentType, DoorCtrl*) {}
    // A new list of the open treatment clinics in table order.
    std::vector<DepartmentType> GetAllUnlockedDepartmentTypes() { return GetUnlockedCureDepartmentList(); }
    void StartUnlockDepartment(DepartmentType) {}
    // The slot's next staff id (the given one for an empty slot), stored in the saved record only.
    int32_t DepartmentStaffSetWork(DepartmentType departmentType, int32_t staffID);
    RoleBase* GetDepartmentStaff(DepartmentType, int32_t) const { return nullptr; }
    int32_t GetTotalDepartmentCount() const;
    static bool IsCureDepartment(DepartmentType type) { return static_cast<int32_t>(type) < 20; }
    DepartmentState GetDepartmentState(DepartmentType type) const;
    bool IsDepartDoctorOnResting(DepartmentType) const { return false; }
    const engine::Sprite* GetDepartmentIconSprite(DepartmentType type) const;
    const engine::Sprite* GetDepartmentPreviewSprite(DepartmentType type) const;
};
