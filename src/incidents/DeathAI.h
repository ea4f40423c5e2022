#pragma once
// The grim reaper's brain and its five states: it appears, wanders from point to point of its
// area laughing at each, kills a patient it meets in a corridor (one every `Death_kill_time`
// seconds at most), and vanishes for good once its kills are used up. A tap makes it vanish and
// rise elsewhere a second later, at the cost of one kill.

#include <cstdint>

#include "characters/RoleAI.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class Death;
class DeathAnimator;
class DeathNavMeshAgent;
class RoleBase;
class RoleEventBehaviour;
class StateDebug;

namespace engine {
class Collider;
}

class DeathAI : public RoleAI {
  public:
    // Its turn toward the camera whenever it appears or vanishes.
    static constexpr float kShowYaw = 45;

    void Init(RoleBase* role) override;
    void StartAI() override;
    void ClickRole() override;
    void ChangeThink() override;
    bool IsThinkState() const override;

    ::Death* Death() const;
    void AddKillCount();
    void MinusCanKillCount();
    void KillPatientFinish();
    // The walking settings, once a life, and the first wander after the opening appearance.
    void StartDeathAI();
    void SetWalking();
    void OnAttackTrigger(engine::Collider& other);

  private:
    void StateInit();

    engine::Ref<::Death> m_death;
    engine::Ref<DeathAnimator> m_deathAnimator;
    engine::Ref<DeathNavMeshAgent> m_deathNavMeshAgent;
    engine::Ref<StateDebug> AIStateDebug;
    engine::SubscriptionGroup disposables;
    bool walking = false;
};

class Death_WanderState : public StateBase {
  public:
    explicit Death_WanderState(DeathAI& ai);
    void Enter() override;
    void Exit() override;

  protected:
    // Walks to the next point (never the last one).
    virtual void StartWander();
    void Arrived();

    RoleStateTool tool;
    DeathAI* deathAi;
    engine::Ref<RoleEventBehaviour> lastPoint;
};

// The kill: the patient holds its head while the reaper strikes, and dies at the end of the blow.
class Death_KillPatientState : public Death_WanderState {
  public:
    explicit Death_KillPatientState(DeathAI& ai);
    void Enter() override;
    void Exit() override;
    void SetColliderPatient(RoleBase* patient);
    RoleBase* ColliderPatient() const { return target.Get(); }

  protected:
    void StartWander() override {}
    void AttackFinish();

    engine::Ref<RoleBase> target;
    bool struck = false;
};

class Death_ThinkState : public StateBase {
  public:
    explicit Death_ThinkState(DeathAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    DeathAI* deathAi;
};

// A tap: it vanishes; with kills left it rises at another point of its area a second later.
class Death_ClickRoleState : public StateBase {
  public:
    static constexpr double kReappearSeconds = 1;
    static constexpr double kThinkAfterAppearSeconds = 0.5;

    explicit Death_ClickRoleState(DeathAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    void Disappeared();
    void Reappear();

    RoleStateTool tool;
    DeathAI* deathAi;
};

class Death_RecycleState : public StateBase {
  public:
    explicit Death_RecycleState(DeathAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    DeathAI* deathAi;
};

// The visit is over: back to the pool, and the next reaper waits for the cool-down.
void DeathLeaves(DeathAI& ai);
