/*
 * Runs a spy's visit: it sets up the state machine, keeps the counters that the states read and
 * write, and turns taps and trigger contacts into state changes or calls on the persuasion trick.
 * Init prepares the references, states and trigger subscription; StartAI then waits a frame before
 * StartSpyAI clears the counters and starts the wandering. Speed, animation and the health bar go
 * through small helpers that do nothing when their component or bar is absent. Persuasion is a
 * trick inside Spy_TrickyState, so calls for it are passed down through that state.
 */
#include "incidents/SpyAI.h"

#include <memory>

#include "characters/RoleAnimatorType.h"
#include "characters/RoleTitleMgr.h"
#include "characters/StateDebug.h"
#include "data/GlobalConfig.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Slider.h"
#include "incidents/Spy.h"
#include "incidents/SpyAnimator.h"
#include "incidents/SpyData.h"
#include "incidents/SpyNavMeshAgent.h"
#include "incidents/Spy_ClickRoleState.h"
#include "incidents/Spy_LeavingState.h"
#include "incidents/Spy_ObserveState.h"
#include "incidents/Spy_PersuadeState.h"
#include "incidents/Spy_RecycleState.h"
#include "incidents/Spy_ThinkState.h"
#include "incidents/Spy_TrickyState.h"
#include "incidents/Spy_WanderState.h"

void SpyAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    Spy* spy = dynamic_cast<Spy*>(role);
    m_spy = engine::Ref<Spy>(spy);
    // The casts leave these references empty for a role of another kind, which is why their users
    // check them first.
    m_spyAnimator =
        engine::Ref<SpyAnimator>(role ? dynamic_cast<SpyAnimator*>(role->GetAnimator()) : nullptr);
    m_spyNavMeshAgent = engine::Ref<SpyNavMeshAgent>(
        role ? dynamic_cast<SpyNavMeshAgent*>(role->GetNavMeshAgent()) : nullptr);
    StateDebug* debug = gameObject().GetComponent<StateDebug>();
    AIStateDebug = engine::Ref<StateDebug>(debug ? debug : &gameObject().AddComponent<StateDebug>());
    // The states are built once and kept when Init runs again for a later life.
    if (rootState->StateCount() == 0) StateInit();
    m_isClickState = false;
    // Replacing the group drops the previous life's subscription; otherwise one contact would be
    // reported once for each life so far.
    disposables.emplace();
    // The sphere is made in SpyNavMeshAgent::Init, so that has to run before this; without a
    // sphere no trigger is subscribed.
    if (engine::SphereCollider* sphere =
            m_spyNavMeshAgent ? m_spyNavMeshAgent->SpySphereColliderPersuadeRole() : nullptr) {
        // The callback reaches the AI through a Ref and checks it at each contact instead of
        // holding a bare pointer.
        const engine::Ref<SpyAI> self(this);
        disposables->Add(sphere->SubscribeTriggerEnter(
            [self](engine::Collider& other) {
                if (SpyAI* ai = self.Get()) ai->OnTriggerEnterPersuadeRole(other);
            },
            engine::Ref<engine::GameObject>(&gameObject())));
    }
}

void SpyAI::StateInit() {
    engine::tweens::KillTweens(transform());
    FSMState& root = *rootState;
    // Spy_PersuadeState is not added here: it is got from Spy_TrickyState by trick type.
    root.AddState(std::make_unique<Spy_RecycleState>(*this))
        .AddState(std::make_unique<Spy_WanderState>(*this))
        .AddState(std::make_unique<Spy_ObserveState>(*this))
        .AddState(std::make_unique<Spy_ThinkState>(*this))
        .AddState(std::make_unique<Spy_ClickRoleState>(*this))
        .AddState(std::make_unique<Spy_TrickyState>(*this))
        .AddState(std::make_unique<Spy_LeavingState>(*this));
    root.UniRxAddObj(&gameObject());
}

void SpyAI::StartAI() {
    RoleAI::StartAI();
    const engine::Ref<SpyAI> self(this);
    // The object is named as owner and the Ref is checked again, as the spy may be gone by the
    // next frame.
    engine::Scheduler::Get().NextFrame(
        [self] {
            if (SpyAI* ai = self.Get()) ai->StartSpyAI();
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

// The counters are cleared before the first state is entered, so Spy_WanderState starts with none
// of the last visit's taps, observations or tricks.
void SpyAI::StartSpyAI() {
    m_clickCount = 0;
    m_observeCount = 0;
    m_trickyCount = 0;
    m_isClickState = false;
    if (SpyNavMeshAgent* agent = m_spyNavMeshAgent.Get()) agent->SetRoleNavMeshAgent();
    if (rootState) rootState->ChangeState<Spy_WanderState>();
}

// The factor applies to the speed in the data, not to the current one, so repeated calls do not
// build up. At the default speed of 0.26 a trick run gives 0.78 and a tap run 1.56.
void SpyAI::SetSpeedFactor(float factor) {
    const Spy* spy = m_spy.Get();
    const SpyData* data = spy ? spy->SpyData() : nullptr;
    SpyNavMeshAgent* agent = m_spyNavMeshAgent.Get();
    if (data && agent) agent->SetSpeed(factor * data->Speed());
}

void SpyAI::SetNormalSpeed() {
    SetSpeedFactor(1.0f);
}

void SpyAI::SetTrickykRunSpeed() {
    SetSpeedFactor(kTrickRunFactor);
}

void SpyAI::SetClickRunSpeed() {
    SetSpeedFactor(kClickRunFactor);
}

bool SpyAI::IsThinkState() const {
    return IsCurrentState<Spy_ThinkState>();
}

void SpyAI::ChangeThink() {
    if (rootState) rootState->ChangeState<Spy_ThinkState>();
}

bool SpyAI::IsLeavingState() const {
    return IsCurrentState<Spy_LeavingState>();
}

void SpyAI::UpdateHpBar() {
    // The bar shows the taps still to go: after two of the three it stands at 1.
    if (engine::Slider* bar = RoleTitleMgr::GetInstance().GetSpyHpBar(m_spy.Get()))
        bar->SetValue(static_cast<float>(kMaxHp - m_clickCount));
}

void SpyAI::SetHpBarVisible(bool visible) {
    if (engine::Slider* bar = RoleTitleMgr::GetInstance().GetSpyHpBar(m_spy.Get()))
        bar->gameObject().SetActive(visible);
}

bool SpyAI::IsOverMaxTrickyCount() const {
    // Reaching the limit already counts: with a limit of 8 the eighth trick makes this true.
    return m_trickyCount >= Config::GlobalConfig::getInstace().Spy_destroy_limit;
}

// The action is handed to the animator; without an animator it is dropped and not called.
void SpyAI::SetRunAnimatorState(int32_t animatorType, Action action) {
    if (SpyAnimator* animator = m_spyAnimator.Get())
        animator->SetRuningStage(animatorType, std::move(action));
}

void SpyAI::ClickRole() {
    // Two taps in one frame would both enter the tap before it marks itself as handled; a spy on
    // its way back to the pool is past tapping.
    if (m_isClickState || IsLeavingState() || IsCurrentState<Spy_ClickRoleState>() ||
        IsCurrentState<Spy_RecycleState>() || !rootState)
        return;
    rootState->ChangeState<Spy_ClickRoleState>();
}

// Both levels must match: the outer state has to be the trick state and the trick it plays has to
// be persuasion.
bool SpyAI::IsTrickyPersuadeState() const {
    if (!IsCurrentState<Spy_TrickyState>()) return false;
    const Spy_TrickyState* tricky = rootState->GetState<Spy_TrickyState>();
    return tricky && tricky->GetTrickyType() == SpyTrickType::Persuade;
}

// Unlike the trigger handler this does not ask which state is current, so a talk can still be
// closed after the outer state has changed.
void SpyAI::FinishPersuadeTalk() {
    Spy_TrickyState* tricky = rootState ? rootState->GetState<Spy_TrickyState>() : nullptr;
    auto* persuade =
        tricky ? dynamic_cast<Spy_PersuadeState*>(tricky->GetTrickyState(SpyTrickType::Persuade)) : nullptr;
    if (persuade) persuade->FinishTalk();
}

void SpyAI::OnTriggerEnterPersuadeRole(engine::Collider& collider) {
    if (!IsTrickyPersuadeState()) return;
    // The check above has already found the state machine and its trick state, so neither is null
    // here.
    Spy_TrickyState* tricky = rootState->GetState<Spy_TrickyState>();
    auto* persuade = dynamic_cast<Spy_PersuadeState*>(tricky->GetTrickyState(SpyTrickType::Persuade));
    // A collider whose object carries no role passes null on to the persuasion state.
    if (persuade) persuade->OnTriggerEnterPersuadeRole(collider.gameObject().GetComponent<RoleBase>());
}

Spy* SpyAI::GetSpy() const {
    return m_spy.Get();
}
