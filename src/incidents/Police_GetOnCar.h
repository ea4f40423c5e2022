#pragma once
// The officer, back at the police parking place, gets into his car and drives off after a short
// pause in it.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class PoliceAI;
class RoleEventBehaviour;

class Police_GetOnCar : public StateBase {
  public:
    static constexpr double DriveOffDelay = 0.3;

    explicit Police_GetOnCar(PoliceAI& ai);

    void Enter() override;
    void Exit() override;
    void SetParking(RoleEventBehaviour* parking) {
        roleEventBehaviour = engine::Ref<RoleEventBehaviour>(parking);
    }

  protected:
    void PlaceOnParking(bool turn);

    RoleStateTool tool;
    PoliceAI* policeAi;
    engine::Ref<RoleEventBehaviour> roleEventBehaviour;
};
