#pragma once
// The ghost's movement: no navigation agent and no character controller. While it flies it steps
// itself straight toward its target by its speed once per frame, after all updates; standing
// still it costs nothing. It also carries the ghost's two trigger spheres: the catch sphere on the
// ghost itself, which handymen with a vacuum enter, and the scare sphere on "ScaryRoleCollider".

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/StateBase.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Subscription.h"
#include "engine/time/Tween.h"

class Ghost;
class GhostNavMeshAgent;

class Ghost_RoleNavMeshAgent_MovingState : public StateBase {
  public:
    using MoveFinishAction = std::function<void(bool arrived)>;
    static constexpr float ArriveDistance = 0.15f;
    static constexpr float TurnSeconds = 0.4f;

    explicit Ghost_RoleNavMeshAgent_MovingState(GhostNavMeshAgent& agent) : agent(&agent) {}

    Ghost_RoleNavMeshAgent_MovingState& SetTargetPos(const engine::Vector3& pos) {
        targetPos = pos;
        return *this;
    }
    Ghost_RoleNavMeshAgent_MovingState& SetOrientation(const engine::Vector3& value) {
        orientation = value;
        return *this;
    }
    Ghost_RoleNavMeshAgent_MovingState& SetMoveFinish(MoveFinishAction finish) {
        moveFinish = std::move(finish);
        return *this;
    }
    void Enter() override;
    void Exit() override;
    // The end of a life: the pending callback is dropped untold and the stepping stops.
    void ForgetMove();
    // Stops turning toward the target, wherever the turn has got to.
    void EndTurn();
    bool Arrived() const;
    const engine::Vector3& TargetPos() const { return targetPos; }

  private:
    void Step();
    void MoveFinish();

    GhostNavMeshAgent* agent;
    engine::Vector3 targetPos{0, 0, 0};
    engine::Vector3 orientation{0, 0, 1};
    engine::Vector3 startMovePos{0, 0, 0};
    MoveFinishAction moveFinish;
    engine::Subscription iDisposable;
    engine::Tween turn;
};

class Ghost_RoleNavMeshAgent_IdleState : public StateBase {};

class GhostNavMeshAgent : public RoleNavMeshAgent {
  public:
    static constexpr float ScareRadius = 0.3f;
    static constexpr const char* ScareChildName = "ScaryRoleCollider";

    void Init() override;
    void StateInit() override;
    void Move(const engine::Vector3& pos, const engine::Vector3& orientation, MoveFinishAction finish,
              bool isTurn, float arriveDistance, float distanceFnish) override;
    void StopMove() override;
    // Whatever the last life left of a move is dropped.
    void ForgetMove();

    ::Ghost* Ghost() const;
    engine::SphereCollider* CatchSphere() const { return sphereCollider.Get(); }
    engine::SphereCollider* ScareSphere() const { return sphereColliderScaryRole.Get(); }
    void SetCatchSphereEnabled(bool enabled);
    FSMState* MoveState() const { return moveState.get(); }
    bool IsMoving() const;

  private:
    engine::Ref<::Ghost> ghost;
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<engine::SphereCollider> sphereColliderScaryRole;
    // Its own machine rather than the base's: the base's walk states drive a navigation agent.
    std::unique_ptr<FSMState> moveState;
};
