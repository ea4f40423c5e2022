#pragma once
// The scene root of a department: its room model, with the open model (named as the object) and
// the locked model (the name + "_lock"), the treatment devices with their animation and particle
// effects, and the breakdown effects of broken devices. It acts only on calls and events.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/anim/Animator.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentType.h"

class DepartmentTransformMono : public engine::Component {
  public:
    // Files the room with the department manager (a room whose department is not set yet waits
    // for the department set-up), looks its two models up and listens for breakdowns and areas.
    void Awake() override;
    // Every device at rest, its effects off.
    void Start() override;
    // Binds the devices named by the department's row and files the root with the manager.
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
    void Lock();
    void Unlock();
    // Every direct child other than the two models.
    void SetChildShow(bool show);

    // Device indexes count from 1; none outside 1 .. the number of devices.
    engine::Transform* CureDevice(int32_t index) const;
    int32_t CureDeviceCount() const { return static_cast<int32_t>(cureDevice.size()); }
    void PlayCureAni(int32_t index, float speed, std::function<void()> action);
    void StopCureAni(int32_t index);
    void SetInteger(int32_t index, int32_t actionID, float speed, std::function<void()> action);
    void SetPlayEffect(int32_t index, bool play);
    void SetEffectPlaySpeed(float, int32_t) {}
    void SetErrorState(int32_t index, bool isError);
    // The breakdown effects shown for the device now; none while it works.
    const std::vector<engine::Ref<engine::GameObject>>* ErrorEffects(int32_t index) const {
        return errorEffectList.Find(index);
    }

    void OnDepartmentDeviceErrorState(int32_t key, const QEventSystem::Args& param);
    void OnFinishFixDepartmentDevice(int32_t key, const QEventSystem::Args& param);
    void OnFinishUnlockRegion(int32_t key, const QEventSystem::Args& param);

    DepartmentType MDepartmentType = DepartmentType::Unkown;
    std::vector<std::vector<engine::Ref<engine::ParticleSystem>>> particleSystems;
    engine::Dictionary<int32_t, std::vector<engine::Ref<engine::GameObject>>> errorEffectList;
    std::vector<engine::Ref<engine::Transform>> cureDevice;
    std::vector<engine::Ref<engine::Animator>> animator;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> unlockObj;
    bool IsObjFindFinish = false;

  private:
    // The entry of a 1-based device index; none outside the devices.
    size_t Slot(int32_t index) const;
};
