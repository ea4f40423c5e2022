#pragma once
// A doctor seated at his desk: he follows the patient's diagnosis talk with a seated stage drawn
// for each talk, and tires with every cure finished in his clinic while he is here.

#include <vector>

#include "characters/RoleAnimatorState.h"
#include "staff/Nurse_WorkingState.h"

class Doctor_WorkingState : public Nurse_WorkingState {
  public:
    using Nurse_WorkingState::Nurse_WorkingState;

    float DetectionWorkingIntervalTime() const override;
    // Seated, and the clinic's waiting patients are called forward now that he is at the desk.
    void EnterWorking() override;
    void PlayWorkAni() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    void OnPatientCureFinish(const Args& args);
    void OnPatientStartTalk(const Args& args);
    void OnPatientStartTalkFinish(const Args& args);

    // The seated talk stages, one drawn per talk.
    const std::vector<RoleAnimatorState> RoleAnimatorStates = {RoleAnimatorState::Ani_DoctorSitTalk,
                                                               RoleAnimatorState::Ani_DoctorSitNote,
                                                               RoleAnimatorState::Ani_DoctorSitDoubt};

  private:
    // A talk event of exactly one argument naming this doctor's clinic.
    bool IsOwnTalk(const Args& args) const;
};
