/*
 * Gives the nurse's brain the waiter's set of states and answers its questions from the
 * restaurant's side. StartNurseAI begins in Waiter_WorkingState; later, CallWork, ChangeThink and
 * GiveUpFood lead to Waiter_ThinkState and ChangeWorking leads back to work. DiningMgr supplies
 * whether there are guests eating and where the waiter stands idle.
 */
#include "staff/WaiterAI.h"

#include "characters/RoleNavMeshAgent.h"
#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_ScareState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "staff/DiningMgr.h"
#include "staff/Nurse_RecycleState.h"
#include "staff/Staff_RestState.h"
#include "staff/Staff_Scolded_State.h"
#include "staff/Waiter.h"
#include "staff/Waiter_GetFoodState.h"
#include "staff/Waiter_MovingState.h"
#include "staff/Waiter_ThinkState.h"
#include "staff/Waiter_WorkingState.h"

void WaiterAI::Init(RoleBase* role) {
    // Set before the base Init, so that overrides reached from there already find it. A role that
    // is not a Waiter leaves it null, which the methods using it test for.
    waiter = engine::Ref<Waiter>(dynamic_cast<Waiter*>(role));
    NurseAI::Init(role);
}

void WaiterAI::StateInit() {
    rootState->AddState(std::make_unique<Role_ChatState>(*this))
        .AddState(std::make_unique<Role_CokeState>(*this))
        .AddState(std::make_unique<Staff_Scolded_State>(*this))
        .AddState(std::make_unique<Waiter_MovingState>(*this))
        .AddState(std::make_unique<Nurse_RecycleState>(*this))
        .AddState(std::make_unique<Waiter_ThinkState>(*this))
        .AddState(std::make_unique<Role_WashState>(*this))
        .AddState(std::make_unique<Waiter_GetFoodState>(*this))
        .AddState(std::make_unique<Waiter_WorkingState>(*this))
        .AddState(std::make_unique<Role_ToiletState>(*this))
        .AddState(std::make_unique<Role_ScareState>(*this))
        .AddState(std::make_unique<Role_ClickRoleState>(*this))
        .AddState(std::make_unique<Role_DrinkingState>(*this))
        .AddState(std::make_unique<Staff_RestState>(*this));
    rootState->UniRxAddObj(&gameObject());
    rootState->DebugInfo = nullptr;
}

void WaiterAI::StartNurseAI() {
    if (RoleBase* role = GetRole())
        if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
    ChangeWorking();
}

void WaiterAI::CallWork() {
    // Re-entered even when already thinking, so that a new guest sends it to its post.
    if (!IsWorking() && IsCanWork()) rootState->ChangeState<Waiter_ThinkState>();
}

// Fetching a dish counts as work too, so CallWork does not pull a waiter away from it.
bool WaiterAI::IsWorking() const {
    return IsCurrentState<Waiter_WorkingState>() || IsCurrentState<Waiter_GetFoodState>();
}

bool WaiterAI::IsHavePatient() const {
    return DiningMgr::GetInstance().IsHaveRoleEat();
}

RoleEventBehaviour* WaiterAI::GetWorkEventBehaviour() const {
    const Waiter* self = waiter.Get();
    return self ? DiningMgr::GetInstance().GetEventBehaviours(SceneEventType::WaiterIdle, self->Type())
                : nullptr;
}

void WaiterAI::ChangeWorking() {
    // Already working means no change, so a repeated call does not restart the state.
    if (!IsCurrentState<Waiter_WorkingState>()) rootState->ChangeState<Waiter_WorkingState>();
}

void WaiterAI::GiveUpFood() {
    if (!IsCurrentState<Waiter_GetFoodState>()) return;
    // The dish is hidden before the change of state, while the waiter is still known to be
    // fetching.
    if (Waiter* self = waiter.Get()) self->ShowFood(false);
    ChangeThink();
}

void WaiterAI::ClickRole() {
    // Taps count during a break or a walk; in other states they are ignored, so serving is not
    // interrupted.
    if (IsOnTappableBreak() || IsCurrentState<Waiter_MovingState>())
        rootState->ChangeState<Role_ClickRoleState>();
}

bool WaiterAI::IsCanScary() const {
    return IsOnScaryBreak() || IsCurrentState<Waiter_MovingState>();
}

void WaiterAI::ChangeThink() {
    // Unlike CallWork, this does not enter the thinking state again when it is already current.
    if (!IsThinkState()) rootState->ChangeState<Waiter_ThinkState>();
}

bool WaiterAI::IsThinkState() const {
    return IsCurrentState<Waiter_ThinkState>();
}
