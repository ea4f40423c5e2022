#pragma once
// A patient getting back into its car at its parking place and driving off.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Tween.h"

class PatientAI;
class RoleEventBehaviour;

class Patient_GetOnCar : public StateBase {
  public:
    static constexpr float kBackCarDistance = 3.5f;
    static constexpr float kBackCarSpeed = 1.5f;
    static constexpr float kPassPathDistance = 6;

    explicit Patient_GetOnCar(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    Patient_GetOnCar& SetRoleEventBehaviour(RoleEventBehaviour* point) {
        roleEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
        return *this;
    }
    RoleEventBehaviour* RoleEventBehaviourPoint() const { return roleEventBehaviour.Get(); }

  protected:
    // After backing out: on to the car exit.
    void DriveOff();

    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> roleEventBehaviour;
    engine::Tween m_tween;
};
