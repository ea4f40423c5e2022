#pragma once
// A patient in consultation with its clinic's doctor: a ring over the doctor fills over the
// consultation time, then the patient is given a device and its pay and goes to treatment.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class PatientAI;
class RoleBase;

class Patient_WaitDoctorState : public StateBase {
  public:
    explicit Patient_WaitDoctorState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    void DoctorTalkFinish();
    // The consultation: the data's diagnosis time, halved again before the first cure.
    float GetConsultationTime() const;

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleBase> doctor;
    engine::Subscription talkTimer;
};
