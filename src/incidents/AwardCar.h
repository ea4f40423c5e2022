#pragma once
// The award car: it parks illegally on a free parking place after some cures and waits, with a tap
// button bobbing over it, until the player claims it for gold; then it backs out and leaves. Its
// data (the route), animator and driving settings are small kinds of the shared ones, kept here.

#include <cstdint>

#include "characters/RoleAnimator.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "engine/base/Ref.h"
#include "patients/PatientNavMeshAgent.h"

class AwardCarAI;

class AwardCarData : public RoleData {
  public:
    void Init(int32_t configID, RoleBase* role) override;
    // The route: its reserved parking place, an exit point and a removal point.
    void InitData();
    // Gives the reserved parking place back, once a life.
    void ReleaseParking();

  private:
    engine::Ref<RoleEventBehaviour> heldParking;
};

class AwardCarAnimator : public RoleAnimator {
  public:
    void Init(RoleBase* role) override;
    // Idle and the claim's jump; any other stage writes nothing.
    void SetStage(::RoleAnimatorState stage, Action action = {}) override;
};

class AwardCarNavMeshAgent : public PatientNavMeshAgent {
  public:
    void Init() override;
};

class AwardCar : public RoleBase {
  public:
    void Init(int32_t roleID);
    void Init(int32_t roleID, int32_t configID) override;
    void RegisterComponent() override;
    void StartAI() override;
    // A car taken off the grounds before it backed out (a scene reset) gives its place back.
    void Recycle() override;

    ::AwardCarData* AwardCarData() const { return _awardCarData.Get(); }
    AwardCarAI* GetAwardCarAI() const;

  private:
    engine::Ref<::AwardCarData> _awardCarData;
    engine::Ref<AwardCarNavMeshAgent> _awardCarNavMeshAgent;
    engine::Ref<AwardCarAI> awardCarAi;
};
