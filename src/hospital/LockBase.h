#pragma once
// The base of the lock boards of departments and areas: the two marker effects that float over a
// locked room (one while it is locked, one while it can be unlocked). Each is taken from the effect
// pool on its first read and handed back when it is no longer shown.

#include "core/EffectName.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class LockBase : public engine::Component {
  public:
    virtual EffectName UnLockObjName() const { return EffectName::Fx_UnLock; }
    virtual EffectName CanUnLockName() const { return EffectName::Fx_UnLock_1; }
    // The uniform scale of both markers.
    virtual float GetUnLockScale() const { return 1.0f; }

    // The marker, made on the first read; later reads give the same object until it is recycled.
    engine::GameObject* UnLockObj();
    engine::GameObject* CanUnLockObj();
    // Nothing when the marker does not exist.
    void RecycleUnLockObj();
    void RecycleCanUnLockObj();

    engine::Ref<engine::GameObject> unlockObj;
    engine::Ref<engine::GameObject> canUnLockObj;

  private:
    engine::GameObject* Marker(engine::Ref<engine::GameObject>& slot, EffectName name);
    static void RecycleMarker(engine::Ref<engine::GameObject>& slot);
};
