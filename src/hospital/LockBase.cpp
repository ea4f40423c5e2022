/*
 * Creates, places and releases the two marker effects; both public pairs share one getter and one
 * release routine and differ only in the slot and effect name they pass.
 */
#include "hospital/LockBase.h"

#include "core/ResourceMgr.h"
#include "engine/scene/Transform.h"

engine::GameObject* LockBase::UnLockObj() {
    return Marker(unlockObj, UnLockObjName());
}

engine::GameObject* LockBase::CanUnLockObj() {
    return Marker(canUnLockObj, CanUnLockName());
}

void LockBase::RecycleUnLockObj() {
    RecycleMarker(unlockObj);
}

void LockBase::RecycleCanUnLockObj() {
    RecycleMarker(canUnLockObj);
}

engine::GameObject* LockBase::Marker(engine::Ref<engine::GameObject>& slot, EffectName name) {
    if (engine::GameObject* marker = slot.Get()) return marker;
    engine::GameObject* marker = ResourceMgr::GetInstance().LoadEffect(name);
    // A failed load leaves the slot empty, so the next read tries again.
    if (!marker) return nullptr;
    engine::Transform& t = marker->transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition({0, 0, 0});
    const float scale = GetUnLockScale();
    t.SetLocalScale({scale, scale, scale});
    t.SetLocalRotation(engine::math::Identity());
    slot = engine::Ref<engine::GameObject>(marker);
    return marker;
}

void LockBase::RecycleMarker(engine::Ref<engine::GameObject>& slot) {
    if (engine::GameObject* marker = slot.Get()) ResourceMgr::GetInstance().Recycle(marker, false);
    // Emptying the slot makes the next read load a marker instead of returning the recycled one.
    slot = nullptr;
}
