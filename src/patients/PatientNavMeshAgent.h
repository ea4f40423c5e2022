#pragma once
// A patient's walking settings, and the driving settings of a patient in its car (also used by
// the ambulance, the award car and the police car). In car mode only the car shows: the
// character's own skinned meshes are hidden.

#include <vector>

#include "characters/RoleNavMeshAgent.h"
#include "engine/base/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"

class PatientNavMeshAgent : public RoleNavMeshAgent {
  public:
    // Also collects every skinned mesh under the object, inactive ones included.
    void Init() override;
    // The walking speed this patient goes back to.
    void DefaultSpeedMaking() override;

    // Walking mode at the given speed, which becomes the default one.
    void SetPatientInfo(float speed);
    void SetGuideRole();
    void SetRecoveryWlakNavMeshAgent(float speed);
    // Car mode: agent and controller of a car, meshes hidden.
    void SetCarInfo();
    void SetCarNavMeshAgent();
    virtual void SetSkinnedMeshRenderer(bool isShow);

    float DefaultSpeed() const { return defaultSpeed; }

  protected:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    float defaultSpeed = 2;
};
