#pragma once
// An idle cure doctor decides like any member of staff, but walks as a cure doctor.

#include "staff/Doctor_ThinkState.h"

class CureDoctor_ThinkState : public Doctor_ThinkState {
  public:
    using Doctor_ThinkState::Doctor_ThinkState;
    void ChangeMoving() override;
};
