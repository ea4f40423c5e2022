#pragma once
// A character's car: taken from the pool on the first ride and carried as a child of the driver,
// wheels turning while they drive; left standing in the driver's parent when they get down.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class CarWheelCtrl;

namespace CarRide {

// `carScale` undoes the driver's own scale so that the car keeps its model size.
void GetOnCar(engine::GameObject& driver, engine::Ref<engine::GameObject>& carObj,
              engine::Ref<CarWheelCtrl>& wheels, const std::string& carPath, float carScale);
void GetDownCar(engine::GameObject& driver, engine::Ref<engine::GameObject>& carObj,
                engine::Ref<CarWheelCtrl>& wheels);

}  // namespace CarRide
