#pragma once
// A doctor's walk: arriving at the doctor seat, he starts work.

#include "staff/Nurse_MovingState.h"

class Doctor_MovingState : public Nurse_MovingState {
  public:
    using Nurse_MovingState::Nurse_MovingState;
    SceneEventType GetDefault() const override { return SceneEventType::DoctorSit; }
};
