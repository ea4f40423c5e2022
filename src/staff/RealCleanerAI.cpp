/*
 * Drives a sweeper through its own set of states, with thinking as the one it starts in. Init
 * keeps the typed role, StateInit fills the state machine, and StartNurseAI sets up navigation
 * before the first thought. The typed getters give null when the role or its data is absent or of
 * another class, so callers have to test the result.
 */
#include "staff/RealCleanerAI.h"

#include "characters/RoleNavMeshAgent.h"
#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_EatState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "staff/Nurse_RecycleState.h"
#include "staff/RealCleaner.h"
#include "staff/RealCleanerData.h"
#include "staff/RealCleaner_MovingState.h"
#include "staff/RealCleaner_SweepState.h"
#include "staff/RealCleaner_ThinkState.h"
#include "staff/RealCleaner_WipeState.h"
#include "staff/Staff_RestState.h"
#include "staff/Staff_Scolded_State.h"

void RealCleanerAI::Init(RoleBase* role) {
    NurseAI::Init(role);
    realCleaner = engine::Ref<::RealCleaner>(dynamic_cast<::RealCleaner*>(role));
}

void RealCleanerAI::StateInit() {
    // The base version is not called, so this list is the whole set: a state the sweeper is to
    // enter has to be added here. Nurse_WorkingState is not among them, as a sweeper has no post
    // to stand at.
    rootState->AddState(std::make_unique<Role_ChatState>(*this))
        .AddState(std::make_unique<Role_CokeState>(*this))
        .AddState(std::make_unique<RealCleaner_MovingState>(*this))
        .AddState(std::make_unique<Nurse_RecycleState>(*this))
        .AddState(std::make_unique<Role_EatState>(*this))
        .AddState(std::make_unique<RealCleaner_ThinkState>(*this))
        .AddState(std::make_unique<Role_WashState>(*this))
        .AddState(std::make_unique<RealCleaner_SweepState>(*this))
        .AddState(std::make_unique<Role_ToiletState>(*this))
        .AddState(std::make_unique<Role_ClickRoleState>(*this))
        .AddState(std::make_unique<RealCleaner_WipeState>(*this))
        .AddState(std::make_unique<Role_DrinkingState>(*this))
        .AddState(std::make_unique<Staff_RestState>(*this))
        .AddState(std::make_unique<Staff_Scolded_State>(*this));
    rootState->UniRxAddObj(&gameObject());
    rootState->DebugInfo = nullptr;
}

void RealCleanerAI::StartNurseAI() {
    // Navigation is set up before ChangeThink, because thinking may send the sweeper walking at
    // once.
    if (RoleBase* role = GetRole())
        if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
    ChangeThink();
}

void RealCleanerAI::ChangeThink() {
    // A sweeper that is already thinking is left alone, so a repeated call does not enter the
    // state anew.
    if (!IsThinkState()) rootState->ChangeState<RealCleaner_ThinkState>();
}

bool RealCleanerAI::IsThinkState() const {
    return IsCurrentState<RealCleaner_ThinkState>();
}

bool RealCleanerAI::SubtractPhysical(int32_t num) {
    // No lower limit is applied here: with 3 left and a cost of 5, the setter is handed -2.
    if (NurseData* data = GetNurseData()) data->Physical(data->Physical() - num);
    return false;
}

RealCleanerData* RealCleanerAI::GetRealCleanerData() const {
    return dynamic_cast<RealCleanerData*>(GetNurseData());
}

::RealCleaner* RealCleanerAI::RealCleaner() const {
    return realCleaner.Get();
}
