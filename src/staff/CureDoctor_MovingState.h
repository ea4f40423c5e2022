#pragma once
// A cure doctor's walk: arriving at its device's seat, it starts work.

#include "staff/Doctor_MovingState.h"

class CureDoctor_MovingState : public Doctor_MovingState {
  public:
    using Doctor_MovingState::Doctor_MovingState;
    SceneEventType GetDefault() const override { return SceneEventType::CureDoctorSit; }
};
