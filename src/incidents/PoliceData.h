#pragma once
// A police officer's data: his route (the police parking place twice, a car exit, a car
// recycling point), the point he is heading for and where he stands with his car.

#include <cstdint>

#include "characters/RoleData.h"
#include "engine/base/Ref.h"
#include "patients/PatientCarState.h"

class PoliceData : public RoleData {
  public:
    // A new life: kind Police, a man, the route rebuilt with the cursor on its first point.
    void Init(int32_t configID, RoleBase* role) override;
    // Fills the route from the scene's points: a random police parking place (twice), car exit
    // and car recycling point; a kind the scene lacks is left out, and without a police parking
    // place the route is empty.
    void InitData();

    engine::Ref<RoleEventBehaviour> moveTargetEventBehaviour;
    PatientCarState patientCarState = PatientCarState::Null;
};
