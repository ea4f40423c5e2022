/*
 * Builds the machine's three states once and starts them a frame after StartAI. Digging is the
 * entry state; it and driving then hand over to each other by themselves until ChangeRecycle ends
 * the cycle.
 */
#include "incidents/ExcavatorAI.h"

#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/StateDebug.h"
#include "engine/time/Scheduler.h"
#include "incidents/Excavator.h"
#include "incidents/Excavator_MovingState.h"
#include "incidents/Excavator_RecycleState.h"
#include "incidents/Excavator_WorkingState.h"

void ExcavatorAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    excavator = engine::Ref<::Excavator>(dynamic_cast<::Excavator*>(role));
    StateDebug* debug = gameObject().GetComponent<StateDebug>();
    AIStateDebug = engine::Ref<StateDebug>(debug ? debug : &gameObject().AddComponent<StateDebug>());
    // Init can run again on the same object: a start still pending from before is dropped, the
    // debug component is reused, and the states are added only when there are none.
    startTimer.Dispose();
    if (rootState->StateCount() == 0) StateInit();
}

void ExcavatorAI::StateInit() {
    rootState->AddState(std::make_unique<Excavator_WorkingState>(*this))
        .AddState(std::make_unique<Excavator_MovingState>(*this))
        .AddState(std::make_unique<Excavator_RecycleState>(*this));
    rootState->UniRxAddObj(&gameObject());
}

void ExcavatorAI::StartAI() {
    RoleBase* role = GetRole();
    if (!role) return;
    if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
    // The first state is entered on the next frame, after the agent is set up; the game object is
    // named as the timer's owner.
    startTimer = engine::Scheduler::Get().NextFrame(
        [this] { StartExcavatorAI(); }, {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void ExcavatorAI::StartExcavatorAI() {
    rootState->ChangeState<Excavator_WorkingState>();
}

void ExcavatorAI::ChangeRecycle() {
    // The check keeps a repeated call from entering the recycle state a second time.
    if (!IsCurrentState<Excavator_RecycleState>()) rootState->ChangeState<Excavator_RecycleState>();
}
