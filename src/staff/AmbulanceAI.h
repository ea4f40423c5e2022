#pragma once
// The ambulance's brain and its trip: drive to the parking, wait there with the doors open while
// the stretcher is out (during the emergency-room tutorial first until its step 6 ends), close
// the doors on AmbulanceOut, drive to a car recycle point and go back to the pool.

#include <functional>

#include "characters/RoleAI.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"
#include "incidents/Car_MovingState.h"
#include "patients/PatientNavMeshAgent.h"
#include "staff/AmbulanceAnimator.h"

class Ambulance;

// A car: no walking meshes to show or hide.
class AmbulanceCarNavMeshAgent : public PatientNavMeshAgent {
  public:
    void SetSkinnedMeshRenderer(bool) override {}
};

class AmbulanceAI : public RoleAI {
  public:
    static constexpr double DoorSeconds = AmbulanceAnimator::DoorSeconds;

    void Init(RoleBase* role) override;
    void StartAI() override;
    // Turns the rear doors through the ambulance's animator; `done` runs when they are there.
    void SetRoleAnimatorState(AmbulanceAnimatorState state, std::function<void()> done);
    AmbulanceAnimatorState DoorState() const { return doorState; }
    ::Ambulance* Ambulance() const;
    void ChangeMoving(RoleEventBehaviour* target);

  private:
    void StateInit();

    AmbulanceAnimatorState doorState = AmbulanceAnimatorState::Idle;
    engine::Subscription startTimer;
};

class Ambulance_MovingState : public Car_MovingState {
  public:
    explicit Ambulance_MovingState(AmbulanceAI& ai);

  protected:
    void MoveFinish(bool finish) override;
    AmbulanceAI* ambulanceAi;
};

class Ambulance_GuideWaitState : public StateBase {
  public:
    explicit Ambulance_GuideWaitState(AmbulanceAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    AmbulanceAI* ambulanceAi;
};

class Ambulance_WaitState : public StateBase {
  public:
    explicit Ambulance_WaitState(AmbulanceAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    void DoorsOpen();
    void Leave();
    void DoorsClosed();
    RoleStateTool tool;
    AmbulanceAI* ambulanceAi;
};

class Ambulance_RecycleState : public StateBase {
  public:
    explicit Ambulance_RecycleState(AmbulanceAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    AmbulanceAI* _ambulanceAi;
};

// The guide type and step an EndGuideStep event carries.
bool IsEndOfGuideStep(const RoleStateTool::Args& args, int32_t guideType, int32_t step);
