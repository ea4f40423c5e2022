/*
 * Drives the doctor through the states held in rootState: StateInit fills it, StartNurseAI sends
 * him to work, and the other calls turn outside events into state changes. StateInit does not call
 * the nurse's version, so a state he is to enter has to be added here or in AddCommonStates.
 * ChangeWorking and ChangeThink do nothing when he is already in that state, so repeated calls do
 * not restart it.
 */
#include "staff/DoctorAI.h"

#include "characters/RoleBase.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_EatState.h"
#include "characters/Role_ScareState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "characters/StateDebug.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/Doctor.h"
#include "staff/Doctor_MovingState.h"
#include "staff/Doctor_ThinkState.h"
#include "staff/Doctor_WorkingState.h"
#include "staff/NurseData.h"
#include "staff/Nurse_RecycleState.h"
#include "staff/Staff_RestState.h"
#include "staff/Staff_Scolded_State.h"

void DoctorAI::Init(RoleBase* role) {
    NurseAI::Init(role);
    if (!gameObject().GetComponent<StateDebug>()) gameObject().AddComponent<StateDebug>();
    // Stays empty when the role is not a Doctor, in which case GetDoctor returns null.
    doctor = engine::Ref<Doctor>(dynamic_cast<Doctor*>(role));
}

void DoctorAI::StateInit() {
    rootState->AddState(std::make_unique<Doctor_MovingState>(*this))
        .AddState(std::make_unique<Doctor_ThinkState>(*this))
        .AddState(std::make_unique<Doctor_WorkingState>(*this));
    AddCommonStates();
}

void DoctorAI::AddCommonStates() {
    rootState->AddState(std::make_unique<Nurse_RecycleState>(*this))
        .AddState(std::make_unique<Staff_RestState>(*this))
        .AddState(std::make_unique<Staff_Scolded_State>(*this))
        .AddState(std::make_unique<Role_ChatState>(*this))
        .AddState(std::make_unique<Role_CokeState>(*this))
        .AddState(std::make_unique<Role_WashState>(*this))
        .AddState(std::make_unique<Role_ToiletState>(*this))
        .AddState(std::make_unique<Role_DrinkingState>(*this))
        .AddState(std::make_unique<Role_EatState>(*this))
        .AddState(std::make_unique<Role_ScareState>(*this))
        .AddState(std::make_unique<Role_ClickRoleState>(*this));
    rootState->UniRxAddObj(&gameObject());
    rootState->DebugInfo = nullptr;
}

void DoctorAI::StartNurseAI() {
    // A missing role or agent skips only the agent's setup; he is put to work all the same.
    if (RoleBase* role = GetRole())
        if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
    ChangeWorking();
}

void DoctorAI::CallWork() {
    // A call sends him to think, not straight to the desk, and is dropped while he is working or
    // cannot work.
    if (!IsWorking() && IsCanWork()) ChangeThink();
}

bool DoctorAI::IsWorking() const {
    return IsCurrentState<Doctor_WorkingState>();
}

RoleEventBehaviour* DoctorAI::GetWorkEventBehaviour() const {
    const NurseData* data = GetNurseData();
    const GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    // Null without data or without the scene's points, so a caller has to cope with having no
    // seat.
    return data && points ? points->GetDepartmentDoctorEvent(data->BelongDepartmentType()) : nullptr;
}

void DoctorAI::ChangeWorking() {
    if (!IsCurrentState<Doctor_WorkingState>()) rootState->ChangeState<Doctor_WorkingState>();
}

void DoctorAI::ChangeThink() {
    if (!IsThinkState()) rootState->ChangeState<Doctor_ThinkState>();
}

bool DoctorAI::IsThinkState() const {
    return IsCurrentState<Doctor_ThinkState>();
}

void DoctorAI::ClickRole() {
    // A tap in any other state, such as desk work, leaves him undisturbed.
    if (IsOnTappableBreak() || IsCurrentState<Doctor_MovingState>())
        rootState->ChangeState<Role_ClickRoleState>();
}

bool DoctorAI::IsCanScary() const {
    return IsOnScaryBreak() || IsCurrentState<Doctor_MovingState>();
}

void DoctorAI::Rest() {
    // The state changes first, while the character has not yet been handed back by Recycle.
    rootState->ChangeState<Nurse_RecycleState>();
    Recycle();
}

Doctor* DoctorAI::GetDoctor() const {
    return doctor.Get();
}
