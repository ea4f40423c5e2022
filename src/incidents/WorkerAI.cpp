/*
 * Drives a construction worker through a flat set of states. Init builds the states, StartAI
 * schedules the start, and StartWorkerAI enters the working state, from which the states switch
 * among themselves until ChangeRecycle ends the round. The tool methods only pass an animation and
 * its callback on.
 */
#include "incidents/WorkerAI.h"

#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/StateDebug.h"
#include "engine/time/Scheduler.h"
#include "incidents/Worker.h"
#include "incidents/Worker_ChainsawState.h"
#include "incidents/Worker_CigarState.h"
#include "incidents/Worker_HammerState.h"
#include "incidents/Worker_MovingState.h"
#include "incidents/Worker_RecycleState.h"
#include "incidents/Worker_WorkingState.h"

void WorkerAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    worker = engine::Ref<::Worker>(dynamic_cast<::Worker*>(role));
    StateDebug* debug = gameObject().GetComponent<StateDebug>();
    AIStateDebug = engine::Ref<StateDebug>(debug ? debug : &gameObject().AddComponent<StateDebug>());
    // Drops a start still pending from an earlier call of Init's owner.
    startTimer.Dispose();
    // A repeated Init finds the states already there and keeps them; adding them again would
    // duplicate each one.
    if (rootState->StateCount() == 0) StateInit();
}

void WorkerAI::StateInit() {
    rootState->AddState(std::make_unique<Worker_WorkingState>(*this))
        .AddState(std::make_unique<Worker_MovingState>(*this))
        .AddState(std::make_unique<Worker_RecycleState>(*this))
        .AddState(std::make_unique<Worker_CigarState>(*this))
        .AddState(std::make_unique<Worker_HammerState>(*this))
        .AddState(std::make_unique<Worker_ChainsawState>(*this));
    rootState->UniRxAddObj(&gameObject());
}

void WorkerAI::StartAI() {
    RoleBase* role = GetRole();
    if (!role) return;
    if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
    // Bound to the object: it belongs to this life only.
    startTimer = engine::Scheduler::Get().NextFrame(
        [this] { StartWorkerAI(); }, {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void WorkerAI::StartWorkerAI() {
    rootState->ChangeState<Worker_WorkingState>();
}

// Plays the clip only; the prop is put in the hand by the callback the activity passes.
void WorkerAI::TakeTool(Action action) {
    SetRoleAnimatorState(RoleAnimatorState::Ani_WorkerTake, std::move(action));
}

// The animator hides the tools before it runs the action, so the action may count on empty hands.
void WorkerAI::GiveBackTool(Action action) {
    SetRoleAnimatorState(RoleAnimatorState::Ani_WorkerGiveBack, std::move(action));
}

void WorkerAI::ChangeRecycle() {
    // The test keeps a repeated recycle from entering the state again.
    if (!IsCurrentState<Worker_RecycleState>()) rootState->ChangeState<Worker_RecycleState>();
}
