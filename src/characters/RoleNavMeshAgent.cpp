/*
 * Walks a character over the navigation mesh and reports how the walk ended. Move fills in the
 * moving state and switches the machine to it; Enter waits until the agent is on the mesh, sets
 * the destination and places a single finish watch on the agent. When the watch reports, the
 * character turns if asked, the callback is told and the machine goes idle, while leaving the
 * state earlier tells the callback through Exit. The states share the agent, iDisposable holds the
 * one check in progress, and moveFinish is emptied as it is used, so it cannot run twice. Init has
 * to come before any move, and Recycle ends a life by dropping what is pending.
 */
#include "characters/RoleNavMeshAgent.h"

#include <cmath>

#include "characters/NavMeshMgr.h"
#include "characters/StateDebug.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"

namespace {

// Used when the arrive distance is not above zero, as with the reset value of -1.
constexpr float kDefaultArriveDistance = 0.15f;
// Both a distance and a mode: a walk given this arrive distance reports on coming near and is not
// stopped.
constexpr float kWalkOnDistance = 6.0f;
// At this rate a turn of 90 degrees takes 0.6 seconds.
constexpr float kTurnDegreesPerSecond = 150.0f;
// The last step of a walk ends on the end of its path.
constexpr float kShortEndReach = 0.05f;

// Init can run again on a reused object, so components are looked up first and a second copy is
// not added.
template <class T>
T& FindOrAddComponent(engine::GameObject& obj) {
    T* found = obj.GetComponent<T>();
    return found ? *found : obj.AddComponent<T>();
}

}  // namespace

// ---- moving state --------------------------------------------------------------------------

RoleNavMeshAgent_MovingState& RoleNavMeshAgent_MovingState::SetNavMeshAgent(engine::NavMeshAgent* agent) {
    navMeshAgent = engine::Ref<engine::NavMeshAgent>(agent);
    return *this;
}
RoleNavMeshAgent_MovingState& RoleNavMeshAgent_MovingState::SetTargetPos(const engine::Vector3& pos) {
    currentTargetPos = pos;
    // The stored end belongs to the path to the old target. It must go before the refresh, since
    // CurrentFinishTest prefers it to the target.
    shortEnd.reset();
    RefreshFinishWatch();
    return *this;
}
RoleNavMeshAgent_MovingState& RoleNavMeshAgent_MovingState::SetIsTurn(bool turn) {
    isTurn = turn;
    return *this;
}
RoleNavMeshAgent_MovingState& RoleNavMeshAgent_MovingState::SetOrientation(
    const engine::Vector3& orientation) {
    targetOrientation = orientation;
    return *this;
}
RoleNavMeshAgent_MovingState& RoleNavMeshAgent_MovingState::SetMoveFinish(MoveFinishAction finish) {
    // Replaces a callback still waiting without telling it.
    moveFinish = std::move(finish);
    return *this;
}
RoleNavMeshAgent_MovingState& RoleNavMeshAgent_MovingState::SetArriveDistance(float distance) {
    arriveDistance = distance;
    RefreshFinishWatch();
    return *this;
}
RoleNavMeshAgent_MovingState& RoleNavMeshAgent_MovingState::SetMoveDistanceFnish(float distance) {
    // Below zero the walk ends by nearness to the target; above zero it ends by the distance
    // covered from its start.
    distanceFnish = distance;
    RefreshFinishWatch();
    return *this;
}

bool RoleNavMeshAgent_MovingState::KeepsWalking() const {
    // Compared with a tolerance because the distance is a float: 6 walks on, while 5 or 8 stops on
    // arrival.
    return std::abs(arriveDistance - kWalkOnDistance) <= 0.05f;
}

bool RoleNavMeshAgent_MovingState::MoveingFinish() const {
    const engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return false;
    const engine::Vector3 here = agent->transform().position();
    // Only the end of a complete path counts as arrival. The end of a partial path is left out, so
    // a walk that stops there is reported as not arrived.
    if (shortEnd && shortEnd->reaches && CSUtils::NavMeshDistance(here, shortEnd->at) <= kShortEndReach)
        return true;
    if (distanceFnish < 0) {
        const float reach = arriveDistance > 0 ? arriveDistance : kDefaultArriveDistance;
        return CSUtils::NavMeshDistance(here, currentTargetPos) <= reach;
    }
    // Measured in a straight line from the start, not along the path walked, so a detour that
    // comes back towards the start does not add up.
    return CSUtils::NavMeshDistance(startMovePos, here) >= distanceFnish;
}

// One late-frame check owned by the agent's object (so by its life): the first frame that passes
// disposes it and goes on. Only the first test (on the mesh) is made so; it passes at once.
void RoleNavMeshAgent_MovingState::WhenReady(std::function<bool()> ready, std::function<void()> then) {
    // One check at a time: whatever an earlier move was waiting for ends here.
    iDisposable.Dispose();
    // The check made below is a frame stream, not a watch of the agent, so RefreshFinishWatch must
    // not try to change it.
    finishWatched = false;
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return;
    // Shared because the callback has to dispose its own subscription, which is assigned only
    // after the callback has been built.
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = engine::Scheduler::Get().EveryLateFrame(
        [this, subscription, ready = std::move(ready), then = std::move(then)] {
            if (!IsCurrentState() || !ready()) return;
            // Disposed before going on, so the follow-up runs once even if it changes the state or
            // starts a new watch.
            subscription->Dispose();
            then();
        },
        {.owner = engine::Ref<engine::GameObject>(&agent->gameObject())});
    iDisposable = *subscription;
}

void RoleNavMeshAgent_MovingState::Enter() {
    StateBase::Enter();
    // A turn left over from an earlier walk would go on rotating the character and, on completing,
    // call MoveFinish for the new one.
    if (tween.IsActive()) {
        tween.Pause();
        tween.Kill(false);
    }
    tween = {};
    // The agent may not be on the mesh yet when the state is entered, so the destination is set
    // only after this test passes.
    WhenReady(
        [this] {
            engine::NavMeshAgent* agent = navMeshAgent.Get();
            return agent && agent->isOnNavMesh();
        },
        [this] {
            if (distanceFnish > 0)
                StartMoveDistance();
            else
                StartMove();
        });
}

// The test of MoveingFinish, as a watch of the agent: told once, at the end of the update after the
// step that made it true (where the late test used to find it, ahead of the other late streams),
// instead of asked every frame. A report that finds the state left (it never does: leaving
// disposes the watch) is dropped.
engine::Subscription RoleNavMeshAgent_MovingState::WatchFinish(engine::NavMeshAgent& agent,
                                                               std::function<void()> then) {
    auto told = [this, then = std::move(then)] {
        if (IsCurrentState()) then();
    };
    const FinishTest test = CurrentFinishTest();
    // From here RefreshFinishWatch may change the watch, which is why the callers must store the
    // returned subscription in iDisposable.
    finishWatched = true;
    if (test.within) return agent.WatchWithin(test.point, test.distance, std::move(told));
    return agent.WatchBeyond(test.point, test.distance, std::move(told));
}

RoleNavMeshAgent_MovingState::FinishTest RoleNavMeshAgent_MovingState::CurrentFinishTest() const {
    // The path's end goes first, since a target out of reach would never pass its own test.
    // Without one, unset distances give "within 0.15 of the target", an arrive distance of 6 gives
    // "within 6 of it", and a move distance of 5 gives "at least 5 from the start".
    if (shortEnd) return {shortEnd->at, kShortEndReach, true};
    if (distanceFnish < 0)
        return {currentTargetPos, arriveDistance > 0 ? arriveDistance : kDefaultArriveDistance, true};
    return {startMovePos, distanceFnish, false};
}

// A new move given while one runs takes effect at the next frame's Enter; until then the running
// test is made with the new target and distances, as MoveingFinish would be.
void RoleNavMeshAgent_MovingState::RefreshFinishWatch() {
    // While the state still waits for the mesh there is nothing to change: the watch made later
    // reads the new values itself.
    if (!finishWatched || iDisposable.IsDisposed()) return;
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        const FinishTest test = CurrentFinishTest();
        agent->ChangeWatch(test.point, test.distance, test.within);
    }
}

std::optional<RoleNavMeshAgent_MovingState::PathEnd> RoleNavMeshAgent_MovingState::UnreachedEnd(
    engine::NavMeshAgent& agent) const {
    engine::NavMeshPath path;
    // Without a path there is no end to compare, so the walk keeps its ordinary test.
    if (!agent.CalculatePath(currentTargetPos, path) || path.corners.empty()) return std::nullopt;
    const engine::Vector3 end = path.corners.back();
    const FinishTest test = CurrentFinishTest();
    const float fromTest = CSUtils::NavMeshDistance(end, test.point);
    // If the path's end already passes the walk's own test, no special end is needed. With a reach
    // of 0.15, a path ending 1 short of the target gives an end, but with a reach of 6 it does
    // not. For a move distance of 5, a path ending 3 from the start gives one.
    if (test.within ? fromTest <= test.distance : fromTest >= test.distance) return std::nullopt;
    return PathEnd{end, path.status == engine::NavMeshPathStatus::PathComplete};
}

bool RoleNavMeshAgent_MovingState::WatchShortEnd(engine::NavMeshAgent& agent) {
    shortEnd.reset();  // the finish test below is the target's own
    shortEnd = UnreachedEnd(agent);
    // An end that reaches stays stored although the answer is false: the caller's ordinary watch
    // then looks for that point and finishes the walk as arrived.
    if (!shortEnd || shortEnd->reaches) return false;
    iDisposable = WatchFinish(agent, [this] { EndShort(); });
    return true;
}

// Goes idle without calling MoveFinish, which would report success. Exit tells the callback
// instead, using the test's real result.
void RoleNavMeshAgent_MovingState::EndShort() {
    if (engine::NavMeshAgent* walker = navMeshAgent.Get()) walker->isStopped(true);
    // Leaving the walk tells the callback what the arrival test finds: not arrived.
    if (IsCurrentState()) ChangeState(StateBase::ClassName<RoleNavMeshAgent_IdleState>());
}

void RoleNavMeshAgent_MovingState::StartMove() {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    agent->SetDestination(currentTargetPos);
    agent->isStopped(false);
    // Comes before the ordinary watch, because both are kept in iDisposable and only one of them
    // may run.
    if (WatchShortEnd(*agent)) return;
    iDisposable = WatchFinish(*agent, [this] {
        engine::NavMeshAgent* walker = navMeshAgent.Get();
        if (!KeepsWalking() && walker) walker->isStopped(true);
        // From 6 upwards there is no turn, as the character is still far from its place: 6 neither
        // stops nor turns, 8 stops without turning, and 1 stops and turns if isTurn is set.
        if (arriveDistance >= kWalkOnDistance || !isTurn || !walker) {
            MoveFinish();
            return;
        }
        engine::Transform& t = walker->transform();
        const engine::Quaternion facing = engine::math::LookRotation(targetOrientation);
        const float seconds = CSUtils::GetDOLocalRotateTime(t.localRotation(), facing, kTurnDegreesPerSecond);
        // The moving state stays current during the turn, and the callback waits for its end. A
        // stop in the meantime is reported by Exit.
        tween = engine::tweens::LocalRotate(t, facing, seconds).OnComplete([this] { MoveFinish(); });
    });
}

void RoleNavMeshAgent_MovingState::StartMoveDistance() {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    // Must be taken before WatchShortEnd and WatchFinish, as both measure the covered distance
    // from this point.
    startMovePos = agent->transform().position();
    agent->SetDestination(currentTargetPos);
    agent->isStopped(false);
    if (WatchShortEnd(*agent)) return;
    iDisposable = WatchFinish(*agent, [this] {
        if (engine::NavMeshAgent* walker = navMeshAgent.Get()) walker->isStopped(true);
        MoveFinish();
    });
}

void RoleNavMeshAgent_MovingState::MoveFinish() {
    // A turn may complete after the state has been left, since Exit does not stop the tween; the
    // callback has been told by then.
    if (!IsCurrentState()) return;
    // Taken before it runs: a callback that stops the walk must not be told twice.
    if (MoveFinishAction finish = std::exchange(moveFinish, nullptr)) finish(true);
    // Tested again because the callback may itself have changed the state. A walk-on move stays in
    // the moving state with its callback already spent.
    if (!KeepsWalking() && IsCurrentState()) ChangeState(StateBase::ClassName<RoleNavMeshAgent_IdleState>());
}

void RoleNavMeshAgent_MovingState::Exit() {
    StateBase::Exit();
    // Has to run before the resets below, because MoveingFinish reads the distances and the stored
    // end. After a normal finish the callback is already empty and nothing is told here.
    if (MoveFinishAction finish = std::exchange(moveFinish, nullptr)) finish(MoveingFinish());
    iDisposable.Dispose();
    arriveDistance = -1;
    distanceFnish = -1;
    shortEnd.reset();
}

// Unlike Exit it tells nobody, and it also stops the turn. The machine is not moved to another
// state.
void RoleNavMeshAgent_MovingState::ForgetMove() {
    moveFinish = nullptr;
    iDisposable.Dispose();
    if (tween.IsActive()) tween.Kill(false);
    tween = {};
    arriveDistance = -1;
    distanceFnish = -1;
    shortEnd.reset();
}

// ---- idle state ----------------------------------------------------------------------------

RoleNavMeshAgent_IdleState& RoleNavMeshAgent_IdleState::SetNavMeshAgent(engine::NavMeshAgent* agent) {
    navMeshAgent = engine::Ref<engine::NavMeshAgent>(agent);
    return *this;
}

void RoleNavMeshAgent_IdleState::Enter() {
    StateBase::Enter();
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    // An agent that is off the mesh is left alone.
    if (agent && agent->isOnNavMesh()) agent->isStopped(true);
}

void RoleNavMeshAgent_IdleState::Exit() {
    StateBase::Exit();
}

// ---- component -----------------------------------------------------------------------------

void RoleNavMeshAgent::Init() {
    engine::GameObject& obj = gameObject();
    navMeshAgent = engine::Ref<engine::NavMeshAgent>(&FindOrAddComponent<engine::NavMeshAgent>(obj));
    StateDebug& debug = FindOrAddComponent<StateDebug>(obj);
    // The component may have stayed on the object from an earlier life, so its old entries are
    // cleared.
    debug.Clear();
    AIStateDebug = engine::Ref<StateDebug>(&debug);
    characterController =
        engine::Ref<engine::CharacterController>(&FindOrAddComponent<engine::CharacterController>(obj));
    // Needs navMeshAgent set above, because StateInit hands that agent to both states.
    if (!rootState) StateInit();
    QEventSystem::RegisterEvent(GameEvent::UpdateAreaMask, this, &RoleNavMeshAgent::OnUpdateAreaMask);
}

void RoleNavMeshAgent::OnUpdateAreaMask(int32_t, const std::vector<engine::Value>&) {}

void RoleNavMeshAgent::StateInit() {
    rootState = std::make_unique<FSMState>();
    auto moving = std::make_unique<RoleNavMeshAgent_MovingState>();
    moving->SetNavMeshAgent(navMeshAgent.Get());
    auto idle = std::make_unique<RoleNavMeshAgent_IdleState>();
    idle->SetNavMeshAgent(navMeshAgent.Get());
    // The states are given their agent before this line, as the machine owns them afterwards.
    rootState->AddState(std::move(moving)).AddState(std::move(idle));
    rootState->UniRxAddObj(&gameObject());
}

void RoleNavMeshAgent::DefaultSpeedMaking() {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->speed(2);
        agent->acceleration(20);
    }
}

// Twice the default speed; the higher acceleration lets the character reach it sooner.
void RoleNavMeshAgent::SpeedUpMaking() {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->speed(4);
        agent->acceleration(50);
    }
}

void RoleNavMeshAgent::SetSpeed(float speed) {
    // Changes the speed alone; the acceleration stays as the last preset left it.
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->speed(speed);
}

void RoleNavMeshAgent::SetRoleNavMeshAgent() {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return;
    agent->agentTypeID(NavMeshMgr::GetInstance().GetNavMeshType(NavMeshName::role));
    // Writes the whole mask anew, so a ban set earlier by SetNoMoveParking is lost; that call has
    // to come after this one.
    SetAreaMask();
    agent->speed(2);
    agent->acceleration(20);
    agent->angularSpeed(800);
    agent->radius(0.02f);
    agent->height(0.13f);
    agent->obstacleAvoidanceType(engine::ObstacleAvoidanceType::NoObstacleAvoidance);
    // Enabled last, when the agent's type, mask and size are already in place.
    agent->SetEnabled(true);
}

void RoleNavMeshAgent::SetAreaMask() {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return;
    const int32_t notWalkable = engine::NavMesh::Current().GetAreaFromName("Not Walkable");
    // The mask holds one bit per area: index 1 clears the bit of value 2. An unknown name gives a
    // negative index, which must not be used as a shift, so all areas stay open.
    agent->areaMask(notWalkable < 0 ? engine::NavMesh::AllAreas
                                    : engine::NavMesh::AllAreas & ~(1 << notWalkable));
}

void RoleNavMeshAgent::SetNoMoveParking() {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return;
    const int32_t parking = engine::NavMesh::Current().GetAreaFromName("parking");
    // Takes one area out of the present mask and keeps the other bans: index 3 clears the bit of
    // value 8.
    if (parking >= 0) agent->areaMask(agent->areaMask() & ~(1 << parking));
}

void RoleNavMeshAgent::CopyRoleNavMeshAgent(const RoleNavMeshAgent& other) {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    const engine::NavMeshAgent* source = other.navMeshAgent.Get();
    // Only the areas are copied, so the copy may walk where the source may; speed and size are
    // left as they are.
    if (agent && source) agent->areaMask(source->areaMask());
}

void RoleNavMeshAgent::SetNavMeshAgentEnabled(bool enabled) {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->SetEnabled(enabled);
}

bool RoleNavMeshAgent::IsCanMovePos(const engine::Vector3& pos) {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    engine::NavMeshPath path;
    // A partial path counts as no, although Move would still walk to the end of one and report
    // that it did not arrive.
    return agent && agent->CalculatePath(pos, path) && path.status == engine::NavMeshPathStatus::PathComplete;
}

float RoleNavMeshAgent::GetRoleHeight() const {
    const engine::NavMeshAgent* agent = navMeshAgent.Get();
    // The path-finding height, 0.13 after SetRoleNavMeshAgent, and not the height of 1 given to
    // the capsule.
    return agent ? agent->height() : 0.0f;
}

// These sizes concern the collision capsule alone; path finding goes by the agent's own radius and
// height.
void RoleNavMeshAgent::SetRoleController() {
    engine::CharacterController* capsule = characterController.Get();
    if (!capsule) return;
    capsule->slopeLimit = 45;
    capsule->stepOffset = 0.1f;
    capsule->skinWidth = 0.08f;
    capsule->minMoveDistance = 0.001f;
    capsule->center(engine::Vector3(0, 0.3f, 0));
    capsule->radius(0.3f);
    capsule->height(1);
}

void RoleNavMeshAgent::Move(const engine::Vector3& pos, const engine::Vector3& orientation,
                            MoveFinishAction finish, bool isTurn, float arriveDistance, float distanceFnish) {
    if (!rootState) StateInit();
    auto* moving = rootState->GetState<RoleNavMeshAgent_MovingState>();
    if (!moving) return;
    // Everything is set before the state change. If a walk is already running, the setters for
    // target and distances also adjust its watch at once.
    moving->SetMoveFinish(std::move(finish))
        .SetIsTurn(isTurn)
        .SetOrientation(orientation)
        .SetTargetPos(pos)
        .SetArriveDistance(arriveDistance)
        .SetMoveDistanceFnish(distanceFnish);
    rootState->ChangeState<RoleNavMeshAgent_MovingState>();
}

void RoleNavMeshAgent::StopMove() {
    if (!rootState) StateInit();
    // Entering idle again is skipped. Leaving a running walk passes through its Exit, which tells
    // the callback whether it had arrived.
    if (!rootState->IsCurrentState<RoleNavMeshAgent_IdleState>())
        rootState->ChangeState<RoleNavMeshAgent_IdleState>();
}

void RoleNavMeshAgent::Recycle() {
    // The agent is switched off for the time between lives; SetRoleNavMeshAgent or
    // SetNavMeshAgentEnabled switches it on again.
    SetNavMeshAgentEnabled(false);
    // The machine keeps its state across lives, but a walk's callback belongs to this one: a
    // stop in the next life must not tell it.
    if (rootState)
        if (auto* moving = rootState->GetState<RoleNavMeshAgent_MovingState>()) moving->ForgetMove();
    // The counterpart of the registration in Init, so each life has to end here before Init
    // registers the object again.
    QEventSystem::UnRegisterEvent(GameEvent::UpdateAreaMask, this, &RoleNavMeshAgent::OnUpdateAreaMask);
}
