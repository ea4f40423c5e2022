/*
 * Counts the bodies inside a trigger box and turns the barrier when the count leaves or returns to
 * zero. A subclass sets the two angles and calls Watch once, as each call subscribes again.
 */
#include "patients/TriggerPoleCtrl.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tweens.h"

void TriggerPoleCtrl::Watch(engine::GameObject& holder, const engine::Vector3& center,
                            const engine::Vector3& size) {
    engine::BoxCollider* box = holder.GetComponent<engine::BoxCollider>();
    if (!box) box = &holder.AddComponent<engine::BoxCollider>();
    box->center(center);
    box->size(size);
    box->isTrigger(true);
    boxCollider = engine::Ref<engine::BoxCollider>(box);
    // The callbacks test this reference on each event instead of using a bare pointer.
    const engine::Ref<TriggerPoleCtrl> self(this);
    const engine::Ref<engine::GameObject> owner(&gameObject());
    box->SubscribeTriggerEnter(
        [self](engine::Collider&) {
            if (self) self->Enter();
        },
        owner);
    box->SubscribeTriggerExit(
        [self](engine::Collider&) {
            if (self) self->Exit();
        },
        owner);
}

void TriggerPoleCtrl::Enter() {
    roleNum += 1;
    if (!IsOpen) Open();
}

void TriggerPoleCtrl::Exit() {
    // Two bodies inside go from 2 to 1 and the barrier stays open; the next exit starts from 1 and
    // closes it. An exit at 0 changes nothing.
    const int32_t before = roleNum;
    roleNum = std::max(0, roleNum - 1);
    if (before == 1 && IsOpen) Close();
}

void TriggerPoleCtrl::Open() {
    // A swing still running is stopped so that two tweens do not turn the same transform.
    m_tween.Kill();
    m_tween = engine::tweens::LocalRotate(transform(), openRotate, kMoveSeconds);
    IsOpen = true;
}

void TriggerPoleCtrl::Close() {
    m_tween.Kill();
    m_tween = engine::tweens::LocalRotate(transform(), closeRotate, kMoveSeconds);
    IsOpen = false;
}
