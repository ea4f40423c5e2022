#pragma once
// The officer gets out beside his car, parked on the police parking place, and goes after the
// prisoner.

#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class PoliceAI;
class RoleEventBehaviour;

class Police_GetDownCar : public StateBase {
  public:
    static constexpr float GetDownDistance = 1.3f;

    explicit Police_GetDownCar(PoliceAI& ai) : policeAi(&ai) {}

    void Enter() override;
    void SetParking(RoleEventBehaviour* parking) {
        roleEventBehaviour = engine::Ref<RoleEventBehaviour>(parking);
    }

  protected:
    PoliceAI* policeAi;
    engine::Ref<RoleEventBehaviour> roleEventBehaviour;
};
