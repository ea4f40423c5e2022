/*
 * Takes a parking point through its setter and acts on it once, when the state is entered.
 */
#pragma once
// A patient getting out of its car at its parking place.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class PatientAI;
class RoleEventBehaviour;

class Patient_GetDownCar : public StateBase {
  public:
    explicit Patient_GetDownCar(PatientAI& ai);

    void Enter() override;
    // Call it before entering the state; it returns the state itself so that calls can be chained.
    Patient_GetDownCar& SetRoleEventBehaviour(RoleEventBehaviour* point) {
        roleEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
        return *this;
    }
    RoleEventBehaviour* RoleEventBehaviourPoint() const { return roleEventBehaviour.Get(); }

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
    // A reference that reads as null makes Enter do nothing.
    engine::Ref<RoleEventBehaviour> roleEventBehaviour;
};
