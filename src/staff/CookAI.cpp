/*
 * Adapts the nurse's brain to the kitchen: the shared logic asks its questions through virtual
 * methods, and the answers here come from DiningMgr and the cook's own states. Work begins at the
 * stove, while calls to work and abandoned orders go through the think state, which picks what
 * follows.
 */
#include "staff/CookAI.h"

#include "characters/RoleNavMeshAgent.h"
#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_ScareState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "staff/Cook.h"
#include "staff/Cook_CookingState.h"
#include "staff/Cook_MovingState.h"
#include "staff/Cook_ThinkState.h"
#include "staff/Cook_WorkingState.h"
#include "staff/DiningMgr.h"
#include "staff/Nurse_RecycleState.h"
#include "staff/Staff_RestState.h"
#include "staff/Staff_Scolded_State.h"

void CookAI::Init(RoleBase* role) {
    // Filled before the base runs, so any override reached from NurseAI::Init finds it set. A role
    // that is not a Cook leaves it null, which is why the methods below test it.
    cook = engine::Ref<Cook>(dynamic_cast<Cook*>(role));
    NurseAI::Init(role);
}

// Every state this class switches to by name has to be in this list.
void CookAI::StateInit() {
    rootState->AddState(std::make_unique<Role_ChatState>(*this))
        .AddState(std::make_unique<Role_CokeState>(*this))
        .AddState(std::make_unique<Cook_MovingState>(*this))
        .AddState(std::make_unique<Nurse_RecycleState>(*this))
        .AddState(std::make_unique<Staff_Scolded_State>(*this))
        .AddState(std::make_unique<Cook_ThinkState>(*this))
        .AddState(std::make_unique<Role_WashState>(*this))
        .AddState(std::make_unique<Cook_CookingState>(*this))
        .AddState(std::make_unique<Cook_WorkingState>(*this))
        .AddState(std::make_unique<Role_ToiletState>(*this))
        .AddState(std::make_unique<Role_ScareState>(*this))
        .AddState(std::make_unique<Role_ClickRoleState>(*this))
        .AddState(std::make_unique<Role_DrinkingState>(*this))
        .AddState(std::make_unique<Staff_RestState>(*this));
    rootState->UniRxAddObj(&gameObject());
    rootState->DebugInfo = nullptr;
}

void CookAI::StartNurseAI() {
    if (RoleBase* role = GetRole())
        if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
    ChangeWorking();
}

// A cook already at work is left alone, so a new call can't interrupt a dish. Others go through
// the think state rather than straight to the stove.
void CookAI::CallWork() {
    if (!IsWorking() && IsCanWork()) ChangeThink();
}

bool CookAI::IsWorking() const {
    return IsCurrentState<Cook_WorkingState>() || IsCurrentState<Cook_CookingState>();
}

// For a cook, the nurse's question about patients becomes whether any guest is there to eat.
bool CookAI::IsHavePatient() const {
    return DiningMgr::GetInstance().IsHaveRoleEat();
}

RoleEventBehaviour* CookAI::GetWorkEventBehaviour() const {
    const Cook* self = cook.Get();
    return self ? DiningMgr::GetInstance().GetEventBehaviours(SceneEventType::Cooking, self->Type())
                : nullptr;
}

RoleEventBehaviour* CookAI::GetSetFootEventBehaviour() const {
    const Cook* self = cook.Get();
    return self ? DiningMgr::GetInstance().GetEventBehaviours(SceneEventType::CookSetFood, self->Type())
                : nullptr;
}

// Only the working state itself is excluded, so a cook who is cooking can return to it from there.
void CookAI::ChangeWorking() {
    if (!IsCurrentState<Cook_WorkingState>()) rootState->ChangeState<Cook_WorkingState>();
}

void CookAI::GiveUpFood() {
    if (!IsCurrentState<Cook_CookingState>()) return;
    // The dish goes before the change of state, while he is still known to be cooking. The pan is
    // not touched here.
    if (Cook* self = cook.Get()) self->ShowFood(false);
    ChangeThink();
}

// Taps count on a break or on a walk; while he works or cooks they do nothing.
void CookAI::ClickRole() {
    if (IsOnTappableBreak() || IsCurrentState<Cook_MovingState>())
        rootState->ChangeState<Role_ClickRoleState>();
}

bool CookAI::IsCanScary() const {
    return IsOnScaryBreak() || IsCurrentState<Cook_MovingState>();
}

void CookAI::ChangeThink() {
    // Asking again while already thinking changes nothing, so the think state is not entered a
    // second time.
    if (!IsThinkState()) rootState->ChangeState<Cook_ThinkState>();
}

bool CookAI::IsThinkState() const {
    return IsCurrentState<Cook_ThinkState>();
}
