#include "patients/PharmacyPoleCtrl.h"

#include <algorithm>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tweens.h"

void PharmacyPoleCtrl::RegisterComponentType() {
    engine::ComponentTypes::Register<PharmacyPoleCtrl>(
        "PharmacyPoleCtrl",
        [](engine::Fields<PharmacyPoleCtrl>& f) { f.Add("openRotate", &PharmacyPoleCtrl::openRotate); });
}

void PharmacyPoleCtrl::Start() {
    engine::BoxCollider* box = gameObject().GetComponent<engine::BoxCollider>();
    if (!box) box = &gameObject().AddComponent<engine::BoxCollider>();
    box->center = engine::Vector3(0, -0.5f, 0.5f);
    box->size = engine::Vector3(1.6f, 1, 1);
    box->isTrigger = true;
    boxCollider = engine::Ref<engine::BoxCollider>(box);
    closeRotate = transform().localEulerAngles();
    const engine::Ref<PharmacyPoleCtrl> self(this);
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

void PharmacyPoleCtrl::Enter() {
    roleNum += 1;
    if (!IsOpen) Open();
}

void PharmacyPoleCtrl::Exit() {
    const int32_t before = roleNum;
    roleNum = std::max(0, roleNum - 1);
    if (before == 1 && IsOpen) Close();
}

void PharmacyPoleCtrl::Open() {
    m_tween.Kill();
    m_tween = engine::tweens::LocalRotate(transform(), openRotate, MoveSeconds);
    IsOpen = true;
}

void PharmacyPoleCtrl::Close() {
    m_tween.Kill();
    m_tween = engine::tweens::LocalRotate(transform(), closeRotate, MoveSeconds);
    IsOpen = false;
}
