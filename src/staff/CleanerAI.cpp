/*
 * Builds the handyman's state machine and decides which events may pull him back to think. The
 * outer machine holds one state per activity, while the repair and the hunt run nested machines of
 * their own, so some questions here look one level deeper. A new ghost is heard from Init until
 * EndGhostWatch, and is ignored while he is busy with something that should run on.
 */
#include "staff/CleanerAI.h"

#include "characters/RoleNavMeshAgent.h"
#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_EatState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "staff/Cleaner.h"
#include "staff/Cleaner_CatchGhostState.h"
#include "staff/Cleaner_FixState.h"
#include "staff/Cleaner_MovingState.h"
#include "staff/Cleaner_ThinkState.h"
#include "staff/NurseData.h"
#include "staff/Nurse_RecycleState.h"
#include "staff/Staff_RestState.h"
#include "staff/Staff_Scolded_State.h"

void CleanerAI::Init(RoleBase* role) {
    NurseAI::Init(role);
    // A role that is not a handyman leaves this reference empty, and Cleaner() then returns null;
    // the hunt states test for that.
    cleaner = engine::Ref<::Cleaner>(dynamic_cast<::Cleaner*>(role));
    QEventSystem::RegisterEvent(GameEvent::CreateGhost, this, &CleanerAI::OnCreateGhost);
}

void CleanerAI::StateInit() {
    rootState->AddState(std::make_unique<Role_ChatState>(*this))
        .AddState(std::make_unique<Role_CokeState>(*this))
        .AddState(std::make_unique<Cleaner_MovingState>(*this))
        .AddState(std::make_unique<Nurse_RecycleState>(*this))
        .AddState(std::make_unique<Role_EatState>(*this))
        .AddState(std::make_unique<Cleaner_ThinkState>(*this))
        .AddState(std::make_unique<Role_WashState>(*this))
        .AddState(std::make_unique<Role_ToiletState>(*this))
        .AddState(std::make_unique<Role_ClickRoleState>(*this))
        .AddState(std::make_unique<Cleaner_FixState>(*this))
        .AddState(std::make_unique<Role_DrinkingState>(*this))
        .AddState(std::make_unique<Cleaner_CatchGhostState>(*this))
        .AddState(std::make_unique<Staff_RestState>(*this))
        .AddState(std::make_unique<Staff_Scolded_State>(*this));
    rootState->UniRxAddObj(&gameObject());
    rootState->DebugInfo = nullptr;
}

void CleanerAI::StartNurseAI() {
    // His speeds are applied before the first think, so a walk started by that think already uses
    // them.
    if (RoleBase* role = GetRole())
        if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
    ChangeThink();
}

void CleanerAI::ChangeThink() {
    // The staff think state is never current for him, so every call restarts his think.
    if (!IsThinkState()) rootState->ChangeState<Cleaner_ThinkState>();
}

bool CleanerAI::SubtractPhysical(int32_t num) {
    if (NurseData* data = GetNurseData()) data->Physical(data->Physical() - num);
    // The answer tells the caller whether the loss sent him to rest. The catch state goes on to
    // its next think only on false.
    return false;
}

bool CleanerAI::IsFixState() const {
    return IsCurrentState<Cleaner_FixState>();
}

bool CleanerAI::IsCatchingGhost() const {
    return IsCurrentState<Cleaner_CatchGhostState>();
}

bool CleanerAI::IsCanCatchGhost() const {
    // Being on a hunt is not enough: while he fetches the vacuum or takes it back, IsCatchingGhost
    // is true but this is false. The nested machine must be in its chase state.
    if (!IsCatchingGhost()) return false;
    const auto* hunt = rootState->GetState<Cleaner_CatchGhostState>();
    return hunt && hunt->IsCanCatchGhost();
}

void CleanerAI::OnCreateGhost(int32_t, const QEventSystem::Args&) {
    if (IsCurrentState<Cleaner_FixState>()) {
        const Cleaner_FixState* fix = rootState->GetState<Cleaner_FixState>();
        // A repair gives way to a ghost only in its last step, when he is bringing the tool back.
        // In its other steps he carries on, and the ghost waits for a later think.
        if (!fix || !fix->RootFixState().IsCurrentState<Cleaner_BackToolState>()) return;
    }
    // Rest and meals are not cut short, and a running hunt finds further ghosts through its own
    // think.
    if (IsCurrentState<Staff_RestState>() || IsCurrentState<Role_EatState>() || IsCatchingGhost()) return;
    ChangeThink();
}

void CleanerAI::EndGhostWatch() {
    QEventSystem::UnRegisterEvent(GameEvent::CreateGhost, this, &CleanerAI::OnCreateGhost);
}
