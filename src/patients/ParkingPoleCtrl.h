#pragma once
// The barrier arm of the car park: it swings up while anything is inside the trigger box on its
// parent object and comes down once the last body has left.

#include <string_view>

#include "patients/TriggerPoleCtrl.h"

class ParkingPoleCtrl : public TriggerPoleCtrl {
  public:
    ParkingPoleCtrl() { openRotate = engine::Vector3(-50, 0, 0); }

    static void RegisterComponentType();
    std::string_view TypeName() const override { return "ParkingPoleCtrl"; }

    void Start() override;
};
