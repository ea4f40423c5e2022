#pragma once
// An idle doctor decides like any member of staff, but walks as a doctor.

#include "staff/Nurse_ThinkState.h"

class Doctor_ThinkState : public Nurse_ThinkState {
  public:
    using Nurse_ThinkState::Nurse_ThinkState;
    void ChangeMoving() override;
};
