/*
 * Registers the barrier arm with its rotation field and, on start, sets up the watch on its
 * trigger box.
 */
#include "patients/ParkingPoleCtrl.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ParkingPoleCtrl::RegisterComponentType() {
    engine::ComponentTypes::Register<ParkingPoleCtrl>(
        "ParkingPoleCtrl",
        [](engine::Fields<ParkingPoleCtrl>& f) { f.Add("openRotate", &ParkingPoleCtrl::openRotate); });
}

void ParkingPoleCtrl::Start() {
    // An arm without a parent has its own object watched instead.
    engine::Transform* parent = transform().parent();
    Watch(parent ? parent->gameObject() : gameObject(), engine::Vector3(0, 0, 3.5f),
          engine::Vector3(6, 1, 4));
}
