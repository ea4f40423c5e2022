/*
 * Puts a driver in a car and lets them out again, with the car and its wheels held in two
 * references that the caller owns. GetOnCar fills both, and GetDownCar only reads them, so the
 * same car is found again on the next ride. On the first ride the car comes to the driver; on
 * later rides the driver goes to the car.
 */
#include "incidents/CarRide.h"

#include "characters/RoleAI.h"
#include "characters/RoleAnimator.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/StateDebug.h"
#include "core/ResourceMgr.h"
#include "engine/base/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Transform.h"
#include "incidents/CarWheelCtrl.h"

namespace {

template <class T>
void Drop(engine::GameObject& car) {
    // Removes each component of the type, not just the first one found.
    for (T* part : car.GetComponents<T>())
        engine::Destroy(part);
}

// The car models are pooled for award cars too: a model an award car drove before carries its
// character, brain, data, animator and agent, and a tap on the rider's car would reach them.
void DropCharacterParts(engine::GameObject& car) {
    Drop<RoleBase>(car);
    Drop<RoleAI>(car);
    Drop<RoleData>(car);
    Drop<RoleAnimator>(car);
    Drop<RoleNavMeshAgent>(car);
    Drop<engine::NavMeshAgent>(car);
    Drop<StateDebug>(car);
}

}  // namespace

namespace CarRide {

void GetOnCar(engine::GameObject& driver, engine::Ref<engine::GameObject>& carObj,
              engine::Ref<CarWheelCtrl>& wheels, const std::string& carPath, float carScale) {
    engine::GameObject* car = carObj.Get();
    if (!car) {
        car = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(carPath);
        if (!car) return;
        DropCharacterParts(*car);
        engine::Transform& t = car->transform();
        t.SetParent(&driver.transform(), false);
        t.SetLocalPosition(engine::Vector3(0, 0, 0));
        t.SetLocalRotation(engine::math::Identity());
        // The scale is local to the driver: under a driver scaled to 0.5, a carScale of 2 gives
        // 0.5 * 2 = 1.
        t.SetLocalScale(engine::Vector3(carScale, carScale, carScale));
        car->SetName(driver.name() + "_car");
        car->SetLayer(engine::LayerMask::NameToLayer("Role"));
        carObj = engine::Ref<engine::GameObject>(car);
    } else {
        // The driver moves to the parked car before it becomes their child. As attaching keeps the
        // world pose, the other order would drag the car along with that move.
        driver.transform().SetPosition(car->transform().position());
        car->transform().SetParent(&driver.transform(), true);
    }
    car->SetActive(true);
    CarWheelCtrl* found = car->GetComponent<CarWheelCtrl>();
    // A model without a wheel component gets one here, so Run has something to act on.
    wheels = engine::Ref<CarWheelCtrl>(found ? found : &car->AddComponent<CarWheelCtrl>());
    wheels->Run();
}

void GetDownCar(engine::GameObject& driver, engine::Ref<engine::GameObject>& carObj,
                engine::Ref<CarWheelCtrl>& wheels) {
    engine::GameObject* car = carObj.Get();
    if (!car) return;
    // Keeping the world pose leaves the car standing where the driver stopped.
    car->transform().SetParent(driver.transform().parent(), true);
    if (CarWheelCtrl* spinning = wheels.Get()) spinning->Stop();
}

}  // namespace CarRide
