#pragma once
// The lock marker of a department in the scene: the sign over a room that is not open yet, with
// its mask objects and its 3D text among its children. The text reads "h_name_room01" in the
// player's language from the marker's creation on.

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
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& param);

    DepartmentType _departmentType = DepartmentType::Unkown;
    std::vector<engine::Ref<engine::GameObject>> maskObjects;
    LockStateType departmentLockType = LockStateType::NULL_;
    engine::Ref<engine::TextMesh> textMesh;

  private:
    void ShowText();

  public:
    // neutral until built
    // The marker's states; for now each only records the state.
    void Lock() { departmentLockType = LockStateType::Lock; }
    void CanUnLock() { departmentLockType = LockStateType::CanUnLock; }
    void UnLock() { departmentLockType = LockStateType::UnLock; }
    void Building() { departmentLockType = LockStateType::Building; }
};
