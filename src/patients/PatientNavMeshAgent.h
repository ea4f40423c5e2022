#pragma once
// A patient's walking settings, and the driving settings of a patient in its car (also used by
// the ambulance, the award car and the police car).

#include <vector>

#include "characters/RoleNavMeshAgent.h"

class PatientNavMeshAgent : public RoleNavMeshAgent {
  public:
    // neutral until built
    void SetPatientInfo(float speed);
    void SetGuideRole();
    void SetRecoveryWlakNavMeshAgent(float speed);
    void SetCarInfo();
    void SetCarNavMeshAgent();
    virtual void SetSkinnedMeshRenderer(bool isShow);

  protected:
    float defaultSpeed = 2;
};
