#pragma once
// The base of the lock boards of departments and areas: the two marker effects that float over a
// locked room (one while it is locked, one while it can be unlocked).

#include "core/EffectName.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class LockBase : public engine::Component {
  public:
    engine::Ref<engine::GameObject> unlockObj;
    engine::Ref<engine::GameObject> canUnLockObj;

    // neutral until built
    virtual EffectName UnLockObjName() { return EffectName::Fx_UnLock; }
    virtual EffectName CanUnLockName() { return EffectName::Fx_UnLock_1; }
    virtual float GetUnLockScale() { return 1.0f; }
    engine::GameObject* UnLockObj() { return unlockObj.Get(); }
    engine::GameObject* CanUnLockObj() { return canUnLockObj.Get(); }
    void RecycleUnLockObj() {}
    void RecycleCanUnLockObj() {}
};
