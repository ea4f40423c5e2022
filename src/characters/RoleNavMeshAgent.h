#pragma once
// A character's movement: configures its path-finding agent and walks it to a target through a
// two-state machine (moving, idle). Arrival is a horizontal distance test the agent makes when it
// steps and reports just before the next late update, only while a move runs; an idle character
// costs nothing.
// The completion callback is told whether the character arrived, at most once per move.
// A target the agent cannot reach ends the walk where its path ends, reported as not arrived:
// otherwise the agent would stand at the end of its partial path and the walk never end. A target
// just off the floor that the path still counts as reached (so farther from the floor than the
// arrival distance) is arrived at the end of that path.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "characters/FSMState.h"
#include "characters/StateBase.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Component.h"
#include "engine/time/Subscription.h"
#include "engine/time/Tween.h"

class StateDebug;

class RoleNavMeshAgent_MovingState : public StateBase {
  public:
    using MoveFinishAction = std::function<void(bool arrived)>;

    RoleNavMeshAgent_MovingState& SetNavMeshAgent(engine::NavMeshAgent* agent);
    RoleNavMeshAgent_MovingState& SetTargetPos(const engine::Vector3& pos);
    RoleNavMeshAgent_MovingState& SetIsTurn(bool turn);
    RoleNavMeshAgent_MovingState& SetOrientation(const engine::Vector3& orientation);
    RoleNavMeshAgent_MovingState& SetMoveFinish(MoveFinishAction finish);
    RoleNavMeshAgent_MovingState& SetArriveDistance(float distance);
    RoleNavMeshAgent_MovingState& SetMoveDistanceFnish(float distance);

    void Enter() override;
    void Exit() override;
    // The arrival test at this moment.
    bool MoveingFinish() const;
    // The end of a life: the pending callback is dropped untold, the check and turn stop.
    void ForgetMove();

  private:
    void WhenReady(std::function<bool()> ready, std::function<void()> then);
    void StartMove();
    void StartMoveDistance();
    // What MoveingFinish tests: within `distance` of `point`, or at least that far from it.
    struct FinishTest {
        engine::Vector3 point;
        float distance;
        bool within;
    };
    FinishTest CurrentFinishTest() const;
    engine::Subscription WatchFinish(engine::NavMeshAgent& agent, std::function<void()> then);
    void RefreshFinishWatch();
    void MoveFinish();
    // Where the agent's path to the target ends when that is out of the target's reach; none when
    // the walk can pass its own test.
    struct PathEnd {
        engine::Vector3 at;
        bool reaches;  // the path is complete: its end counts as the target
    };
    std::optional<PathEnd> UnreachedEnd(engine::NavMeshAgent& agent) const;
    // Finds where the path ends; when it does not reach, watches for the agent there instead of
    // the target and answers true.
    bool WatchShortEnd(engine::NavMeshAgent& agent);
    // The agent stands at the end of a path that does not reach: the walk ends, not arrived.
    void EndShort();
    // The "report within 6 and walk on" distance.
    bool KeepsWalking() const;

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Tween tween;
    engine::Vector3 targetOrientation{0, 0, 1};
    engine::Vector3 currentTargetPos{0, 0, 0};
    float arriveDistance = -1;
    MoveFinishAction moveFinish;
    engine::Subscription iDisposable;
    bool finishWatched = false;  // iDisposable is the agent's watch of MoveingFinish's test
    engine::Subscription iDisposable2;
    bool isTurn = true;
    float distanceFnish = -1;
    engine::Vector3 startMovePos{0, 0, 0};
    std::optional<PathEnd> shortEnd;  // the end of a path short of the target's reach
};

class RoleNavMeshAgent_IdleState : public StateBase {
  public:
    RoleNavMeshAgent_IdleState& SetNavMeshAgent(engine::NavMeshAgent* agent);
    void Enter() override;
    void Exit() override;

  private:
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
};

class RoleNavMeshAgent : public engine::Component {
  public:
    using MoveFinishAction = RoleNavMeshAgent_MovingState::MoveFinishAction;

    virtual void Init();
    virtual void DefaultSpeedMaking();
    virtual void SetRoleNavMeshAgent();
    virtual void SetAreaMask();
    // Builds the movement machine; once per object, kept across pooled lives.
    virtual void StateInit();
    // distanceFnish above 0: stop once that horizontal distance from the start is covered.
    virtual void Move(const engine::Vector3& pos, const engine::Vector3& orientation, MoveFinishAction finish,
                      bool isTurn, float arriveDistance, float distanceFnish);
    virtual void StopMove();
    virtual void SetRoleController();

    void Recycle();
    void SpeedUpMaking();
    void SetSpeed(float speed);
    void SetNoMoveParking();
    void CopyRoleNavMeshAgent(const RoleNavMeshAgent& other);
    void SetNavMeshAgentEnabled(bool enabled);
    bool IsCanMovePos(const engine::Vector3& pos);
    float GetRoleHeight() const;
    engine::CharacterController* CharacterController() const { return characterController.Get(); }
    engine::NavMeshAgent* NavMeshAgent() const { return navMeshAgent.Get(); }
    FSMState* RootState() const { return rootState.get(); }

  protected:
    void OnUpdateAreaMask(int32_t key, const std::vector<engine::Value>& args);

    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    std::unique_ptr<FSMState> rootState;
    engine::Ref<StateDebug> AIStateDebug;
};
