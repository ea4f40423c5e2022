#pragma once
// The lock marker of a department in the scene: the sign over a room that is not open yet, with
// its mask objects and its 3D text among its children, and the pooled lock effects of LockBase.
// DepartmentMgr sets its state; between those calls it follows the currencies and its area.

#include <cstdint>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/render/TextMesh.h"
#include "hospital/DepartmentType.h"
#include "hospital/LockBase.h"
#include "hospital/LockStateType.h"

class DepartmentLock : public LockBase {
  public:
    static constexpr const char* kTextKey = "h_name_room01";

    void Awake() override;
    void Start() override;

    void Lock();
    void CanUnLock();
    void UnLock();
    void Building();

    // The department's area is open; false when the department has no row in this hospital.
    bool IsCanShow() const;
    float GetUnLockScale() const override;
    LockStateType DepartmentLockType() const { return departmentLockType; }
    void SetDepartmentLockType(LockStateType departmentLock) { departmentLockType = departmentLock; }

    void UpdateUnLockState(int32_t key, const QEventSystem::Args& param);
    void OnFinishUnlockRegion(int32_t key, const QEventSystem::Args& param);
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& param);

    DepartmentType _departmentType = DepartmentType::Unkown;
    std::vector<engine::Ref<engine::GameObject>> maskObjects;
    LockStateType departmentLockType = LockStateType::NULL_;
    engine::Ref<engine::TextMesh> textMesh;

  private:
    void ShowText();
    void ShowMasks(bool show);
    // The area of the department's row; 0 without a row.
    int32_t RegionOfRow() const;
};
