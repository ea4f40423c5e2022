/*
 * Turns taps and sphere contacts into state changes of one ghost. Init caches the ghost's
 * components, builds the states and subscribes to both spheres, and StartAI sets the ghost
 * wandering one frame later. From then on ClickRole and the two sphere handlers look at the
 * current state first and switch only where it allows them to. The flight count and the time of
 * the last scare are kept in GhostData, and a scare or catch state is handed its target before it
 * is entered.
 */
#include "incidents/GhostAI.h"

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/SoundMgr.h"
#include "data/GlobalConfig.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "incidents/Ghost.h"
#include "incidents/GhostAnimator.h"
#include "incidents/GhostData.h"
#include "incidents/GhostNavMeshAgent.h"
#include "incidents/Ghost_CaughtState.h"
#include "incidents/Ghost_ClickRoleState.h"
#include "incidents/Ghost_RecycleState.h"
#include "incidents/Ghost_ScaryRoleState.h"
#include "incidents/Ghost_ThinkState.h"
#include "incidents/Ghost_WaitGuideState.h"
#include "incidents/Ghost_WanderState.h"
#include "staff/Cleaner.h"
#include "staff/CleanerData.h"

void GhostAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    ghost = engine::Ref<::Ghost>(dynamic_cast<::Ghost*>(role));
    ::Ghost* self = ghost.Get();
    ghostAnimator = engine::Ref<::GhostAnimator>(self ? self->GhostAnimator() : nullptr);
    ghostNavMeshAgent = engine::Ref<::GhostNavMeshAgent>(self ? self->GhostNavMeshAgent() : nullptr);
    // Init runs again for a pooled ghost, whose states are still there, so they are added only to
    // an empty machine.
    if (rootState->StateCount() == 0) StateInit();

    // The last life's pending start and sphere handlers go first; handlers left in place would
    // answer a single contact twice.
    startCall.Dispose();
    for (engine::Subscription& s : disposables)
        s.Dispose();
    disposables.clear();
    ::GhostNavMeshAgent* agent = ghostNavMeshAgent.Get();
    // The spheres are made by the agent's own Init, which therefore has to run before this one.
    // Without an agent or a sphere there is nothing to subscribe to, and the ghost ignores that
    // kind of contact.
    if (!agent) return;
    const engine::ObjectLife life(&gameObject());
    const engine::Ref<GhostAI> brain(this);
    const engine::Ref<engine::GameObject> owner(&gameObject());
    if (engine::SphereCollider* catchSphere = agent->CatchSphere())
        disposables.push_back(catchSphere->SubscribeTriggerEnter(
            [brain, life](engine::Collider& other) {
                if (GhostAI* ai = brain.Get(); ai && life.Alive()) ai->OnCatchSphereEnter(other);
            },
            owner));
    if (engine::SphereCollider* scareSphere = agent->ScareSphere())
        disposables.push_back(scareSphere->SubscribeTriggerEnter(
            [brain, life](engine::Collider& other) {
                if (GhostAI* ai = brain.Get(); ai && life.Alive()) ai->OnScareSphereEnter(other);
            },
            owner));
}

::Ghost* GhostAI::Ghost() const {
    return ghost.Get();
}
::GhostAnimator* GhostAI::GhostAnimator() const {
    return ghostAnimator.Get();
}
::GhostNavMeshAgent* GhostAI::GhostNavMeshAgent() const {
    return ghostNavMeshAgent.Get();
}

void GhostAI::StateInit() {
    rootState->AddState(std::make_unique<Ghost_RecycleState>(*this))
        .AddState(std::make_unique<Ghost_WanderState>(*this))
        .AddState(std::make_unique<Ghost_ThinkState>(*this))
        .AddState(std::make_unique<Ghost_FlightState>(*this))
        .AddState(std::make_unique<Ghost_CaughtState>(*this))
        .AddState(std::make_unique<Ghost_ClickRoleState>(*this))
        .AddState(std::make_unique<Ghost_ScaryRoleState>(*this))
        .AddState(std::make_unique<Ghost_WaitGuideState>(*this));
    rootState->UniRxAddObj(&gameObject());
}

void GhostAI::StartAI() {
    const engine::ObjectLife life(&gameObject());
    // A second call before the next frame replaces the pending start, so the ghost enters
    // wandering and plays its sound once.
    startCall.Dispose();
    startCall = engine::Scheduler::Get().NextFrame(
        [this, life] {
            if (!life.Alive()) return;
            rootState->ChangeState<Ghost_WanderState>();
            if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound("ghost", false);
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void GhostAI::ClickRole() {
    const ::Ghost* self = ghost.Get();
    if (!self || self->IsFlashing()) return;
    // Together these tests leave wandering and thinking as the only states built in StateInit from
    // which a tap gets through.
    if (IsCurrentState<Ghost_WaitGuideState>() || IsCurrentState<Ghost_CaughtState>() ||
        IsCurrentState<Ghost_RecycleState>() || IsCurrentState<Ghost_ScaryRoleState>() ||
        IsCurrentState<Ghost_FlightState>() || IsCurrentState<Ghost_ClickRoleState>())
        return;
    rootState->ChangeState<Ghost_ClickRoleState>();
}

bool GhostAI::IsScaredKind(RoleType type) {
    switch (type) {
        case RoleType::Doctor:
        case RoleType::Nurse:
        case RoleType::Reception:
        case RoleType::PharmacyNurse:
        case RoleType::RecoveryNurse:
        case RoleType::WardNurse:
        case RoleType::CureDoctor:
        case RoleType::Patient:
        case RoleType::CasualtyNurse:
            return true;
        default:
            return false;
    }
}

void GhostAI::OnScareSphereEnter(engine::Collider& other) {
    ::Ghost* self = ghost.Get();
    ::GhostData* data = self ? self->GhostData() : nullptr;
    if (!data || !IsCurrentState<Ghost_WanderState>()) return;
    RoleBase* role = other.gameObject().GetComponent<RoleBase>();
    if (!role || role == self || !IsScaredKind(role->RoleType()) || !role->IsCanScary() ||
        role->IsEnterDepartment())
        return;
    // The wait must be exceeded, not just reached: a contact exactly Ghost_cd after the last scare
    // is refused. A new ghost holds -99, so even at game time 0 the difference is 99 and any
    // shorter wait has already passed.
    const float now = static_cast<float>(engine::Time::GameTime());
    if (now - data->lastScaryRole <= static_cast<float>(Config::GlobalConfig::getInstace().Ghost_cd)) return;
    role->ChangeScary(self);
    // The state needs its target before the change, because entering it is what starts the scare.
    rootState->GetState<Ghost_ScaryRoleState>()->SetScaryRole(role);
    rootState->ChangeState<Ghost_ScaryRoleState>();
}

void GhostAI::OnCatchSphereEnter(engine::Collider& other) {
    // Contacts during a flight cost nothing; otherwise several handymen at once could use up all
    // the flights in one go.
    if (IsCurrentState<Ghost_FlightState>()) return;
    ::Ghost* self = ghost.Get();
    ::GhostData* data = self ? self->GhostData() : nullptr;
    Cleaner* cleaner = other.gameObject().GetComponent<Cleaner>();
    const CleanerData* tools = cleaner ? cleaner->CleanerData() : nullptr;
    if (!data || !tools || !tools->IsHaveVacuum()) return;
    // A new ghost has 3: three contacts leave 2, 1 and 0 and shrink the sphere to 0.6, 0.4 and
    // 0.2, and the fourth goes on to the catch. While stunned the count reads 1, so the 0 written
    // here replaces the ghost's own count and it has no flights left after the stun either.
    const int32_t flights = data->FlightCount();
    if (flights >= 1) {
        data->FlightCount(flights - 1);
        rootState->ChangeState<Ghost_FlightState>();
        return;
    }
    // Asked only when no flights are left: a handyman who has a vacuum but cannot catch at the
    // moment still makes the ghost flee.
    if (!cleaner->IsCanCatchGhost()) return;
    QEventSystem::SendEvent(GameEvent::StartCatchGhost, {engine::Value(cleaner), engine::Value(self)});
    // A dying ghost is caught once: a second catcher only hears that he caught it.
    if (IsCurrentState<Ghost_CaughtState>() || IsCurrentState<Ghost_RecycleState>()) return;
    rootState->GetState<Ghost_CaughtState>()->SetCatcher(cleaner);
    rootState->ChangeState<Ghost_CaughtState>();
}
