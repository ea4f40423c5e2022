#pragma once
// The desk line of the recovery room, which hands out its running machines and walking tracks
// as the ward hands out beds.

#include "patients/WardWaitCtrl.h"

class RecoveryWaitCtrl : public WardWaitCtrl {
  public:
    using WardWaitCtrl::WardWaitCtrl;

  protected:
    std::vector<SceneEventType> SpotKinds() const override {
        return {SceneEventType::RunningMachine, SceneEventType::WalkStepStart};
    }
};
