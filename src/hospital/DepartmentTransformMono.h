#pragma once
// The scene root of a department: its room model, with the open model (the child named as the
// object) and the locked model (the name + "_lock"), and the treatment devices among its children,
// named by the department row's cureDevice column (device index i is the i-th name, from 1).

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentType.h"

class DepartmentTransformMono : public engine::Component {
  public:
    void Awake() override { FindObj(); }

    // Called once by the department manager's scene set-up after it has set MDepartmentType:
    // files this root with the manager and binds the devices.
    void Init();
    void FindObj();
    engine::GameObject* LockObj() {
        FindObj();
        return lockObj.Get();
    }
    engine::GameObject* UnlockObj() {
        FindObj();
        return unlockObj.Get();
    }
    // Each switches only the models it found.
    void Lock();
    void Unlock();
    // Every direct child other than the two models (furniture, doors, labels).
    void SetChildShow(bool show);
    // None outside 1 ... number of devices, or where the scene lacks the device.
    engine::Transform* CureDevice(int32_t index) const;
    int32_t CureDeviceCount() const { return static_cast<int32_t>(cureDevice.size()); }

    DepartmentType MDepartmentType = DepartmentType::Unkown;
    std::vector<engine::Ref<engine::Transform>> cureDevice;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> unlockObj;
    bool IsObjFindFinish = false;
};
