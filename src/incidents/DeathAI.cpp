/*
 * Drives the reaper through its states, from the first appearance to its return to the pool.
 * StartAI listens to the contact sphere and plays the appearance, whose end starts the wandering;
 * from there a contact leads to the kill state and a tap to the vanishing state. After a blow
 * KillPatientFinish picks between another round, through the think state, and the final
 * disappearance. Blows and taps draw on the same canKillNum in DeathData, while DeathMgr judges
 * the cool-downs and whether kills remain. Each state opens a new visit on entering and on
 * leaving, and ties its delayed steps to that visit.
 */
#include "incidents/DeathAI.h"

#include "characters/FSMState.h"
#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/StateDebug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "incidents/Death.h"
#include "incidents/DeathMgr.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_OnKillState.h"
#include "patients/Patient_RecycleState.h"

namespace {

void ShowFacing(RoleBase& role) {
    role.transform().SetLocalRotation(engine::math::Euler(0, DeathAI::kShowYaw, 0));
}

// The character a collider belongs to: on its object, or on the object above it.
RoleBase* RoleOf(engine::Collider& collider) {
    if (RoleBase* role = collider.gameObject().GetComponent<RoleBase>()) return role;
    const engine::Transform* parent = collider.transform().parent();
    return parent ? parent->gameObject().GetComponent<RoleBase>() : nullptr;
}

// A patient already dying or leaving dies no second time (and leaves no second ghost).
bool IsDying(const RoleBase& patient) {
    const RoleAI* ai = patient.GetRoleAI();
    // A patient without a brain counts as dying too, so the blow leaves it alone.
    return !ai || ai->IsCurrentState<Patient_OnKillState>() || ai->IsCurrentState<Patient_RecycleState>();
}

}  // namespace

// Reached from the end of the recycle state, and straight from a tap that spends the last kill.
// SetLastDeathTime does not extend a cool-down that is already running.
void DeathLeaves(DeathAI& ai) {
    ai.Recycle();
    ai.SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    DeathMgr::GetInstance().SetLastDeathTime();
}

// ---- brain ----

void DeathAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    // A role of another kind leaves this link empty, and the methods that need the reaper then
    // return early or do nothing.
    m_death = engine::Ref<::Death>(dynamic_cast<::Death*>(role));
    ::Death* death = m_death.Get();
    m_deathAnimator =
        engine::Ref<DeathAnimator>(death ? dynamic_cast<DeathAnimator*>(death->GetAnimator()) : nullptr);
    m_deathNavMeshAgent = engine::Ref<DeathNavMeshAgent>(death ? death->GetDeathNavMeshAgent() : nullptr);
    StateDebug* debug = gameObject().GetComponent<StateDebug>();
    AIStateDebug = engine::Ref<StateDebug>(debug ? debug : &gameObject().AddComponent<StateDebug>());
    // Init may run again on the same object: the previous life's contact subscription is dropped
    // and the walking settings become due again.
    disposables.Dispose();
    disposables = engine::SubscriptionGroup();
    walking = false;
    StateInit();
}

// Registers the states without entering one. StartDeathAI relies on this: a current state at that
// moment means a tap came first.
void DeathAI::StateInit() {
    rootState->AddState(std::make_unique<Death_WanderState>(*this))
        .AddState(std::make_unique<Death_KillPatientState>(*this))
        .AddState(std::make_unique<Death_ThinkState>(*this))
        .AddState(std::make_unique<Death_ClickRoleState>(*this))
        .AddState(std::make_unique<Death_RecycleState>(*this));
    rootState->UniRxAddObj(&gameObject());
}

::Death* DeathAI::Death() const {
    return m_death.Get();
}

void DeathAI::StartAI() {
    RoleAI::StartAI();
    ::Death* death = Death();
    if (!death) return;
    DeathMgr::GetInstance().AddDeath(death);
    ShowFacing(*death);
    if (DeathNavMeshAgent* agent = m_deathNavMeshAgent.Get())
        if (engine::SphereCollider* sphere = agent->AttackSphereCollider()) {
            // The callbacks act only if the brain can still be reached and the object's life
            // captured here is still going.
            const engine::ObjectLife life(&gameObject());
            const engine::Ref<DeathAI> self(this);
            disposables.Add(sphere->SubscribeTriggerEnter(
                [life, self](engine::Collider& other) {
                    if (DeathAI* ai = self.Get(); ai && life.Alive()) ai->OnAttackTrigger(other);
                },
                engine::Ref<engine::GameObject>(&gameObject())));
        }
    const engine::ObjectLife life(&gameObject());
    const engine::Ref<DeathAI> self(this);
    // No state is current until this clip ends, so OnAttackTrigger turns down contacts during the
    // opening appearance.
    SetRoleAnimatorState(RoleAnimatorState::Ani_Appear, [life, self] {
        if (DeathAI* ai = self.Get(); ai && life.Alive()) ai->StartDeathAI();
    });
}

void DeathAI::SetWalking() {
    if (walking) return;
    walking = true;
    if (DeathNavMeshAgent* agent = m_deathNavMeshAgent.Get()) agent->SetRoleNavMeshAgent();
}

void DeathAI::StartDeathAI() {
    SetWalking();
    // A tap during the opening appearance has taken over; its own reappearance leads on.
    if (rootState->GetCurrentState()) return;
    rootState->ChangeState<Death_WanderState>();
}

void DeathAI::ClickRole() {
    // Further taps while it is already vanishing or rising are ignored, so a quick double tap
    // costs one kill, not two.
    if (IsCurrentState<Death_ClickRoleState>()) return;
    rootState->ChangeState<Death_ClickRoleState>();
}

void DeathAI::ChangeThink() {
    if (!IsThinkState()) rootState->ChangeState<Death_ThinkState>();
}

bool DeathAI::IsThinkState() const {
    return IsCurrentState<Death_ThinkState>();
}

void DeathAI::AddKillCount() {
    ::Death* death = Death();
    DeathData* data = death ? death->DeathData() : nullptr;
    if (!data) return;
    ++data->killNum;
    // With 3 kills left and none made, a blow leaves 2 left and 1 made; the floor keeps the
    // allowance from going below 0.
    data->canKillNum = std::max(data->canKillNum - 1, 0);
    // Despite its name the field receives the end of the cool-down, which
    // IsInLastKillPatientCdTime compares with the current game time.
    data->lastKillTime = DeathMgr::GetInstance().KillCoolDownEnd();
}

void DeathAI::MinusCanKillCount() {
    ::Death* death = Death();
    // A tap uses up allowance without raising killNum or starting a kill cool-down.
    if (DeathData* data = death ? death->DeathData() : nullptr)
        data->canKillNum = std::max(data->canKillNum - 1, 0);
}

void DeathAI::KillPatientFinish() {
    // The count must come before the check, which reads the reduced allowance: from 2 left it
    // drops to 1 and the reaper thinks on, from 1 it drops to 0 and it leaves.
    AddKillCount();
    if (DeathMgr::GetInstance().IsDeathCanContinueToKill(Death()))
        ChangeThink();
    else
        rootState->ChangeState<Death_RecycleState>();
}

void DeathAI::OnAttackTrigger(engine::Collider& other) {
    ::Death* death = Death();
    // A contact during the cool-down is dropped, not remembered for later.
    if (!death || DeathMgr::GetInstance().IsInLastKillPatientCdTime(death)) return;
    // Contacts count only while it wanders, so one made after a tap, in the think frame or while
    // it is leaving does nothing.
    if (!IsCurrentState<Death_WanderState>()) return;
    RoleBase* patient = RoleOf(other);
    if (!patient || !patient->GetRoleData() || patient->RoleType() != RoleType::Patient) return;
    if (!patient->IsCanKilled()) return;
    // The target has to be set before the change of state, because the kill state's Enter reads it
    // at once.
    if (auto* kill = rootState->GetState<Death_KillPatientState>()) kill->SetColliderPatient(patient);
    rootState->ChangeState<Death_KillPatientState>();
}

// ---- wander ----

Death_WanderState::Death_WanderState(DeathAI& ai) : tool(*this, ai), deathAi(&ai) {}

void Death_WanderState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    StartWander();
}

void Death_WanderState::StartWander() {
    ::Death* death = deathAi->Death();
    if (!death) return;
    // The previous point is excluded so that it does not pick the spot it is standing on.
    RoleEventBehaviour* point = death->GetRandomRoleEventBehaviour(lastPoint.Get());
    if (!point) {
        // Nowhere to go in its area: it stands and laughs, then looks again.
        deathAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Risus,
                                      tool.IfCurrent([this] { StartWander(); }));
        return;
    }
    // Exit does not clear this, so the point stays excluded when wandering resumes after a kill or
    // a tap.
    lastPoint = engine::Ref<RoleEventBehaviour>(point);
    // The laugh starts one frame after arrival, and its end calls StartWander again, which closes
    // the loop until another state takes over.
    deathAi->Move(point->Pos(), point->Orientation(),
                  tool.IfArrived([this] { tool.NextFrame([this] { Arrived(); }); }), true, -1);
    deathAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Death_WanderState::Arrived() {
    deathAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Risus, tool.IfCurrent([this] { StartWander(); }));
}

void Death_WanderState::Exit() {
    // The visit is ended before the walk is stopped, so a late arrival or laugh end belongs to a
    // visit that is over.
    tool.NewVisit();
    deathAi->StopMove();
    StateBase::Exit();
}

// ---- kill ----

Death_KillPatientState::Death_KillPatientState(DeathAI& ai) : Death_WanderState(ai) {}

void Death_KillPatientState::SetColliderPatient(RoleBase* patient) {
    target = engine::Ref<RoleBase>(patient);
}

void Death_KillPatientState::Enter() {
    tool.NewVisit();
    // This calls StateBase directly and skips the wander Enter, which would send the reaper
    // walking instead of striking.
    StateBase::Enter();
    // The state object is reused for each kill, so the flag of the last blow must be cleared.
    struck = false;
    RoleBase* patient = target.Get();
    ::Death* death = deathAi->Death();
    if (!patient || !death) {
        deathAi->KillPatientFinish();
        return;
    }
    if (RoleAI* victim = patient->GetRoleAI()) {
        victim->StopMove();
        victim->SetRoleAnimatorState(RoleAnimatorState::Ani_HoldHead, {});
    }
    deathAi->StopMove();
    RoleStateTool::FaceTo(*death, patient->transform().position());
    deathAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Attack, tool.IfCurrent([this] { AttackFinish(); }));
}

void Death_KillPatientState::AttackFinish() {
    // This must be set before KillPatientFinish, which changes state: Exit would otherwise take
    // the blow for an interrupted one and could send the victim back to its day.
    struck = true;
    // Checked again at the end of the swing, since the patient may have begun to die or leave
    // while the clip played.
    if (auto* patient = dynamic_cast<Patient*>(target.Get()); patient && !IsDying(*patient))
        patient->OnKill();
    deathAi->KillPatientFinish();
}

void Death_KillPatientState::Exit() {
    tool.NewVisit();
    deathAi->StopMove();
    // Spared by a tap before the blow: it stopped to hold its head, and goes on with its day.
    RoleBase* patient = target.Get();
    if (!struck && patient && patient->IsCanKilled())
        if (RoleAI* victim = patient->GetRoleAI()) victim->ChangeThink();
    // Cleared only after the spared patient has been seen to, so the next visit cannot inherit
    // this victim.
    target = nullptr;
    StateBase::Exit();
}

// ---- think ----

Death_ThinkState::Death_ThinkState(DeathAI& ai) : tool(*this, ai), deathAi(&ai) {}

void Death_ThinkState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // Waiting a frame keeps this change of state out of the one that is still entering the think
    // state.
    tool.NextFrame([this] { deathAi->RootState()->ChangeState<Death_WanderState>(); });
}

void Death_ThinkState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// ---- tap ----

Death_ClickRoleState::Death_ClickRoleState(DeathAI& ai) : tool(*this, ai), deathAi(&ai) {}

void Death_ClickRoleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    ::Death* death = deathAi->Death();
    if (!death) return;
    deathAi->StopMove();
    ShowFacing(*death);
    deathAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Disappear,
                                  tool.IfCurrent([this] { Disappeared(); }));
}

void Death_ClickRoleState::Disappeared() {
    ::Death* death = deathAi->Death();
    if (!death) return;
    death->gameObject().SetActive(false);
    deathAi->MinusCanKillCount();
    // With 1 kill left the tap brings it to 0 and the reaper leaves while already hidden, without
    // passing through the recycle state; with 3 it drops to 2 and rises again.
    if (!DeathMgr::GetInstance().IsDeathCanContinueToKill(death)) {
        DeathLeaves(*deathAi);
        return;
    }
    tool.After(kReappearSeconds, [this] { Reappear(); });
}

void Death_ClickRoleState::Reappear() {
    ::Death* death = deathAi->Death();
    if (!death) return;
    // With no point of its kinds in its area it rises where it vanished.
    if (RoleEventBehaviour* point = death->GetRandomRoleEventBehaviour(nullptr))
        death->transform().SetPosition(point->Pos());
    // Place and turn are set while the object is still inactive, so it is not seen at the old spot
    // first.
    ShowFacing(*death);
    death->gameObject().SetActive(true);
    // Needed when the tap cut the opening appearance short, before StartDeathAI applied the
    // walking settings; otherwise it changes nothing.
    deathAi->SetWalking();
    // The way back is the appearance clip, half a second of standing, one think frame and then the
    // next walk.
    deathAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Appear, tool.IfCurrent([this] {
        tool.After(kThinkAfterAppearSeconds,
                   [this] { deathAi->RootState()->ChangeState<Death_ThinkState>(); });
    }));
}

void Death_ClickRoleState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// ---- recycle ----

Death_RecycleState::Death_RecycleState(DeathAI& ai) : tool(*this, ai), deathAi(&ai) {}

void Death_RecycleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    deathAi->StopMove();
    // The return to the pool waits for the clip to end and then one more frame, so it does not
    // happen inside the animator's callback.
    deathAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Disappear, tool.IfCurrent([this] {
        tool.NextFrame([this] { DeathLeaves(*deathAi); });
    }));
}

void Death_RecycleState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
