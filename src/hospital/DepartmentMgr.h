#pragma once
// The scene side of the hospital's departments. Created before the furniture index, which reads the
// department rows filed here: every row of the department table, of either hospital, under its type.

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "data/DepartmentConfig.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"
#include "hospital/LockStateType.h"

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
    void UpdateDepartmentDeviceError() {}
    void DepartmentBoxUpDate() {}

    // The department pages open from a tapped click box: none is built yet.
    void ShowDepartmentClickPopup(engine::GameObject&, DepartmentType) {}
    // The transform of the department's click box; none while the scene has no click boxes.
    engine::Transform* GetDepartmentTransform(DepartmentType) const { return nullptr; }
    // Copies of the department's treatment devices; none yet.
    std::vector<engine::GameObject*> CreateDepartmentCureDevice(DepartmentType) const { return {}; }

    // From the current hospital's saved department records.
    bool IsDepartmentUnlock(DepartmentType type) const;
    bool IsAllDepartmentsUnlocked() const;
    int32_t GetAllTpyesUnlockedDepartmentCount() const;
    std::vector<DepartmentType> GetDepartStateList() const;
    // Lock boards are not built: no department can be unlocked yet.
    LockStateType DepartmentCanUnlock(DepartmentType) const { return LockStateType::Lock; }
    // No cure pay is known yet.
    int32_t GetAllUnlockDepartsAverageCurePayMoney() const { return 0; }

    void Clear() {}

  private:
    engine::Dictionary<DepartmentType, Config::DepartmentConfig::CellPtr> departmentSceneInfoCells;
};
