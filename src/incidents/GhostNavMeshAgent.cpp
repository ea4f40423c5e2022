/*
 * Flies a ghost to a point and carries its trigger spheres. Move fills in the moving state and
 * enters it; a late-frame subscription then steps the ghost until it is close enough, and the
 * caller's callback hears whether it arrived. Init prepares the object for each life: it removes
 * the walking components, drops any move left over and sets both spheres up again.
 */
#include "incidents/GhostNavMeshAgent.h"

#include "core/CSUtils.h"
#include "engine/base/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "incidents/Ghost.h"
#include "incidents/GhostData.h"

// ---- moving ------------------------------------------------------------------------------------

bool Ghost_RoleNavMeshAgent_MovingState::Arrived() const {
    // Being within 0.15 is enough, so the ghost stops near the target and is not placed exactly on
    // it.
    return CSUtils::NavMeshDistance(agent->transform().position(), targetPos) <= ArriveDistance;
}

void Ghost_RoleNavMeshAgent_MovingState::Enter() {
    StateBase::Enter();
    iDisposable.Dispose();
    engine::Transform& t = agent->transform();
    // A turn still running from an earlier move would pull the ghost toward the old target against
    // the new one.
    if (turn.IsActive()) turn.Kill(false);
    turn = engine::tweens::LookAt(t, targetPos, TurnSeconds);
    startMovePos = t.position();
    const engine::ObjectLife life(&agent->gameObject());
    iDisposable = engine::Scheduler::Get().EveryLateFrame(
        [this, life] {
            if (life.Alive()) Step();
        },
        {.owner = engine::Ref<engine::GameObject>(&agent->gameObject())});
}

void Ghost_RoleNavMeshAgent_MovingState::Step() {
    if (Arrived()) {
        // Stepping ends before the callback runs, so this arrival cannot be handled again on the
        // next frame.
        iDisposable.Dispose();
        MoveFinish();
        return;
    }
    const GhostData* data = agent->Ghost() ? agent->Ghost()->GhostData() : nullptr;
    // Read anew on each step, so a change of speed takes effect in mid-flight.
    const float speed = data ? data->speed : GhostData::DefaultSpeed;
    engine::Transform& t = agent->transform();
    // A fixed distance per frame, whatever the frame's length: the ghost's pace is the frame rate's.
    t.SetPosition(engine::math::MoveTowards(t.position(), targetPos, speed));
}

void Ghost_RoleNavMeshAgent_MovingState::MoveFinish() {
    if (!IsCurrentState()) {
        engine::log::Error("a ghost arrived in a state it has left: {}  {}", agent->gameObject().name(),
                           GetCurrentStateName());
        return;
    }
    // Taken out before it is called, so that Exit, run by the change to idle below, finds it empty
    // and does not report the same move twice.
    if (MoveFinishAction finish = std::exchange(moveFinish, nullptr)) finish(true);
    // The callback may itself have moved the machine to another state, which must not be
    // overridden.
    if (IsCurrentState()) ChangeState(ClassName<Ghost_RoleNavMeshAgent_IdleState>());
}

void Ghost_RoleNavMeshAgent_MovingState::Exit() {
    StateBase::Exit();
    // Still set only when the move was broken off. The answer depends on the distance at that
    // moment: false at 1 from the target, true at 0.1.
    if (MoveFinishAction finish = std::exchange(moveFinish, nullptr)) finish(Arrived());
    iDisposable.Dispose();
}

void Ghost_RoleNavMeshAgent_MovingState::EndTurn() {
    if (turn.IsActive()) turn.Kill(false);
    turn = {};
}

void Ghost_RoleNavMeshAgent_MovingState::ForgetMove() {
    moveFinish = nullptr;
    iDisposable.Dispose();
    EndTurn();
}

// ---- component ---------------------------------------------------------------------------------

namespace {

// Reuses the sphere of an earlier life, so a pooled ghost does not gather more of them, and
// switches it on again in case that life ended with it disabled.
engine::SphereCollider& GhostSphereOn(engine::GameObject& obj) {
    engine::SphereCollider* sphere = obj.GetComponent<engine::SphereCollider>();
    if (!sphere) sphere = &obj.AddComponent<engine::SphereCollider>();
    sphere->isTrigger(true);
    sphere->center(engine::Vector3(0, 0, 0));
    sphere->SetEnabled(true);
    return *sphere;
}

}  // namespace

void GhostNavMeshAgent::Init() {
    engine::GameObject& obj = gameObject();
    ghost = engine::Ref<::Ghost>(obj.GetComponent<::Ghost>());
    // The ghost moves by itself: nothing may steer it or carry it through doors and gates.
    if (engine::NavMeshAgent* walker = obj.GetComponent<engine::NavMeshAgent>()) engine::Destroy(walker);
    if (engine::CharacterController* body = obj.GetComponent<engine::CharacterController>())
        engine::Destroy(body);
    // The base's references must not outlast the components destroyed above.
    navMeshAgent = nullptr;
    characterController = nullptr;
    if (!moveState) StateInit();
    // Must come before the new life's first move, or a callback from the last life could still be
    // told about it.
    ForgetMove();

    engine::SphereCollider& catchSphere = GhostSphereOn(obj);
    // 0.2 * 3 + 0.2 gives 0.8, the size that fits the count a new ghost starts with.
    catchSphere.radius(GhostData::CatchRadius(GhostData::StartFlightCount));
    sphereCollider = engine::Ref<engine::SphereCollider>(&catchSphere);

    engine::Transform* child = transform().Find(ScareChildName);
    // Made once; later lives find the child by its name.
    if (!child) {
        engine::GameObject& made = engine::GameObject::Create(ScareChildName, &transform());
        child = &made.transform();
        child->SetLocalPosition(engine::Vector3(0, 0, 0));
        child->SetLocalRotation(engine::math::Identity());
        child->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    // On the ghost's layer, which taps pass through: the sphere must not hide what lies around it.
    child->gameObject().SetLayer(engine::LayerMask::NameToLayer("Ghost"));
    engine::SphereCollider& scareSphere = GhostSphereOn(child->gameObject());
    scareSphere.radius(ScareRadius);
    sphereColliderScaryRole = engine::Ref<engine::SphereCollider>(&scareSphere);
}

void GhostNavMeshAgent::StateInit() {
    moveState = std::make_unique<FSMState>();
    moveState->AddState(std::make_unique<Ghost_RoleNavMeshAgent_MovingState>(*this))
        .AddState(std::make_unique<Ghost_RoleNavMeshAgent_IdleState>());
    moveState->UniRxAddObj(&gameObject());
}

// The three unnamed parameters have no effect: a ghost always turns over 0.4 seconds and arrives
// at 0.15.
void GhostNavMeshAgent::Move(const engine::Vector3& pos, const engine::Vector3& orientation,
                             MoveFinishAction finish, bool, float, float) {
    if (!moveState) StateInit();
    auto* moving = moveState->GetState<Ghost_RoleNavMeshAgent_MovingState>();
    // Filled in before the change of state, because Enter already turns the ghost toward the
    // target.
    moving->SetTargetPos(pos).SetOrientation(orientation).SetMoveFinish(std::move(finish));
    moveState->ChangeState<Ghost_RoleNavMeshAgent_MovingState>();
}

void GhostNavMeshAgent::StopMove() {
    if (!moveState) StateInit();
    // A stopped ghost is turned by whoever stopped it (a scare, a catch), not by the move it broke off.
    if (auto* moving = moveState->GetState<Ghost_RoleNavMeshAgent_MovingState>()) moving->EndTurn();
    // Leaving the moving state runs its Exit, which tells a waiting callback how the move ended. A
    // ghost already idle is left alone.
    if (!moveState->IsCurrentState<Ghost_RoleNavMeshAgent_IdleState>())
        moveState->ChangeState<Ghost_RoleNavMeshAgent_IdleState>();
}

void GhostNavMeshAgent::ForgetMove() {
    // Before the states are first built there is no move to drop.
    if (!moveState) return;
    if (auto* moving = moveState->GetState<Ghost_RoleNavMeshAgent_MovingState>()) moving->ForgetMove();
}

::Ghost* GhostNavMeshAgent::Ghost() const {
    return ghost.Get();
}

bool GhostNavMeshAgent::IsMoving() const {
    return moveState && moveState->IsCurrentState<Ghost_RoleNavMeshAgent_MovingState>();
}

void GhostNavMeshAgent::SetCatchSphereEnabled(bool enabled) {
    // Lasts until the next Init at most, which enables the sphere again.
    if (engine::SphereCollider* sphere = sphereCollider.Get()) sphere->SetEnabled(enabled);
}
