#pragma once
// A cure doctor seated at its device. It answers no patient event (nothing tires it); the cure
// itself comes as a call from the clinic.

#include "staff/Nurse_WorkingState.h"

class CureDoctor_WorkingState : public Nurse_WorkingState {
  public:
    using Nurse_WorkingState::Nurse_WorkingState;

    float DetectionWorkingIntervalTime() const override;
    void PlayWorkAni() override;
    void RegisterEvent() override {}
    void UnRegisterEvent() override {}
};
