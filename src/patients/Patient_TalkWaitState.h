#pragma once
// A patient holding at its desk while the desk's staff member is away (or while the first-cure
// tutorial holds new patients): it looks again every half second and talks once it may.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class Nurse;
class PatientAI;
class RoleEventBehaviour;

class Patient_TalkWaitState : public StateBase {
  public:
    static constexpr double CheckPeriod = 0.5;

    explicit Patient_TalkWaitState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    Patient_TalkWaitState& SetTalkEventBehaviour(RoleEventBehaviour* point);

  protected:
    void CheckStaff();

    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> talkEventBehaviour;
    engine::Ref<Nurse> staff;
    engine::Subscription check;
};
