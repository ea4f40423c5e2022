#pragma once
// The wheels of a car: they spin while the car drives (a patient's car, the police car), stand
// still once it parks, and a tap on a car honks it. Every car model carries one.
//
//   car.GetComponent<CarWheelCtrl>()->Run();   // getting on
//   car.GetComponent<CarWheelCtrl>()->Stop();  // getting down

#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Subscription.h"

class CarWheelCtrl : public engine::Component {
  public:
    // Right wheels turn forwards, left ones the other way about their own X axis.
    static constexpr float kWheelDegreesPerSecond = 500.0f;

    void Awake() override { InitWheel(); }
    void OnDisable() override { Stop(); }

    // The four wheels by the names of the tuning's wheel path, searched below the car.
    void InitWheel();
    void Run();
    // Also sets the controller up and puts the car's animation at rest.
    void Stop();
    void SetController();
    // The honk.
    virtual void Click();
    bool IsRunning() const { return !iDisposable.IsDisposed(); }

    // The first animator on the car or below it; none for a model without one.
    engine::Animator* Animator();
    // Added and set up on first use.
    engine::CharacterController* CharacterController();

    engine::Ref<engine::Transform> wheel_FR, wheel_FL, wheel_BR, wheel_BL;
    engine::Subscription iDisposable;

  private:
    void SpinWheels();

    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::Animator> animator;
};
