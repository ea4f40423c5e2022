/*
 * Takes a patient out of play one frame after entry.
 */
#pragma once
// A patient leaving the scene: on the next frame it is recycled.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class PatientAI;
class RoleEventBehaviour;

class Patient_RecycleState : public StateBase {
  public:
    explicit Patient_RecycleState(PatientAI& ai);

    void Enter() override;
    // Attaches a scene point that RoleEventBehaviourPoint hands back; Enter does not read it, and
    // returning the state lets the call be chained.
    Patient_RecycleState& SetRoleEventBehaviour(RoleEventBehaviour* point) {
        roleEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
        return *this;
    }
    RoleEventBehaviour* RoleEventBehaviourPoint() const { return roleEventBehaviour.Get(); }

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> roleEventBehaviour;
};
