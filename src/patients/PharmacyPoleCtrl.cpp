/*
 * Gives the shared barrier code the pharmacy gate's closed angle and trigger box.
 */
#include "patients/PharmacyPoleCtrl.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void PharmacyPoleCtrl::RegisterComponentType() {
    engine::ComponentTypes::Register<PharmacyPoleCtrl>(
        "PharmacyPoleCtrl",
        [](engine::Fields<PharmacyPoleCtrl>& f) { f.Add("openRotate", &PharmacyPoleCtrl::openRotate); });
}

void PharmacyPoleCtrl::Start() {
    // The closed angle is read before the trigger is set up, as a reading taken mid-swing would
    // shift it.
    closeRotate = transform().localEulerAngles();
    Watch(gameObject(), engine::Vector3(0, -0.5f, 0.5f), engine::Vector3(1.6f, 1, 1));
}
