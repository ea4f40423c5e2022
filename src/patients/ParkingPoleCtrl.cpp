#include "patients/ParkingPoleCtrl.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tweens.h"

void ParkingPoleCtrl::RegisterComponentType() {
    engine::ComponentTypes::Register<ParkingPoleCtrl>(
        "ParkingPoleCtrl",
        [](engine::Fields<ParkingPoleCtrl>& f) { f.Add("openRotate", &ParkingPoleCtrl::openRotate); });
}

void ParkingPoleCtrl::Start() {
    engine::Transform* parent = transform().parent();
    engine::GameObject& holder = parent ? parent->gameObject() : gameObject();
    engine::BoxCollider* box = holder.GetComponent<engine::BoxCollider>();
    if (!box) box = &holder.AddComponent<engine::BoxCollider>();
    box->center = engine::Vector3(0, 0, 3.5f);
    box->size = engine::Vector3(6, 1, 4);
    box->isTrigger = true;
    boxCollider = engine::Ref<engine::BoxCollider>(box);
    const engine::Ref<ParkingPoleCtrl> self(this);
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

void ParkingPoleCtrl::Enter() {
    roleNum += 1;
    if (!IsOpen) Open();
}

void ParkingPoleCtrl::Exit() {
    const int32_t before = roleNum;
    roleNum -= 1;
    if (before == 1 && IsOpen) Close();
}

void ParkingPoleCtrl::Open() {
    m_tween.Kill();
    m_tween = engine::tweens::LocalRotate(transform(), openRotate, kMoveSeconds);
    IsOpen = true;
}

void ParkingPoleCtrl::Close() {
    m_tween.Kill();
    m_tween = engine::tweens::LocalRotate(transform(), engine::Vector3(0, 0, 0), kMoveSeconds);
    IsOpen = false;
}
