#pragma once
// The stretcher's brain and its trip: out of the ambulance to a pick-up point (during the
// emergency-room tutorial it stops there until step 7 ends), to the patient's emergency bed, where
// the patient is laid down, back by a pick-up point to the stretcher parking, and into the pool,
// which sends AmbulanceOut. Without a free bed it holds at the pick-up point and asks again.

#include <cstdint>

#include "characters/RoleAI.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "incidents/Car_MovingState.h"
#include "patients/PatientNavMeshAgent.h"
#include "staff/StretcherAnimator.h"

class Stretcher;

class StretcherNavMeshAgent : public PatientNavMeshAgent {
  public:
    void DefaultSpeedMaking() override;
    void SetRoleNavMeshAgent() override;
    void SetSkinnedMeshRenderer(bool) override {}
};

class StretcherAI : public RoleAI {
  public:
    static constexpr int32_t BearerMove1 = StretcherAnimator::BearerMove1;
    static constexpr int32_t BearerMove2 = StretcherAnimator::BearerMove2;
    static constexpr int32_t BearerIdle = StretcherAnimator::BearerIdle;

    void Init(RoleBase* role) override;
    void StartAI() override;
    ::Stretcher* Stretcher() const;
    // Ani_Move and Ani_Idle set the bearers "Npc1" and "Npc2"; other stages go to the animator.
    void SetStage(RoleAnimatorState stage);
    void ChangeMoving(RoleEventBehaviour* target);
    // Moves on to the route's next point.
    void MoveNext();

  private:
    void StateInit();
    engine::Subscription startTimer;
};

class Stretcher_MovingState : public Car_MovingState {
  public:
    explicit Stretcher_MovingState(StretcherAI& ai);

  protected:
    void StartMove() override;
    void MoveFinish(bool finish) override;
    // Not at the pick-up points: they are passed through.
    bool IsTurn() const override;
    StretcherAI* stretcherAi;
};

class Stretcher_GuideWaitState : public StateBase {
  public:
    explicit Stretcher_GuideWaitState(StretcherAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    StretcherAI* stretcherAi;
};

// Holds at the pick-up point with its patient until a bed is free, asking once a second.
class Stretcher_WaitBedState : public StateBase {
  public:
    static constexpr double RetrySeconds = 1;

    explicit Stretcher_WaitBedState(StretcherAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    void TryBed();
    RoleStateTool tool;
    StretcherAI* stretcherAi;
    engine::Subscription retry;
};

class Stretcher_PutPatientState : public StateBase {
  public:
    explicit Stretcher_PutPatientState(StretcherAI& ai);
    void Enter() override;
    void Exit() override;
    // A missing bed keeps the old one.
    void SetEventBehaviour(RoleEventBehaviour* bed);

  private:
    void PutFinish();
    RoleStateTool tool;
    StretcherAI* _stretcherAi;
    engine::Ref<RoleEventBehaviour> roleEventBehaviour;
};

class Stretcher_RecycleState : public StateBase {
  public:
    explicit Stretcher_RecycleState(StretcherAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    StretcherAI* _stretcherAi;
};
