/*
 * Runs the dean's state machine and chooses the points he visits. WalkTo stores a target in
 * NurseData and enters Dean_MovingState, which reads it back; on arrival PointOfKind can recognise
 * the same target. The StartStaffScolded event cuts in from outside and switches straight to the
 * scolding state. StateInit supplies the states that all these changes need, so it has to come
 * before them.
 */
#include "staff/DeanAI.h"

#include <memory>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/Role_ClickRoleState.h"
#include "core/GameEvent.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/Dean.h"
#include "staff/Dean_Drinking_State.h"
#include "staff/Dean_FindStaffScolded_State.h"
#include "staff/Dean_Find_State.h"
#include "staff/Dean_MovingState.h"
#include "staff/Dean_Sofa_State.h"
#include "staff/Dean_StaffScolded_State.h"
#include "staff/Dean_ThinkState.h"
#include "staff/Dean_WorkingState.h"
#include "staff/NurseData.h"

void DeanAI::Init(RoleBase* role) {
    NurseAI::Init(role);
    dean = engine::Ref<Dean>(dynamic_cast<Dean*>(role));
    // Cleared with each Init, so a walk cut off in an earlier life does not mark the first walk of
    // the next.
    scoldingWalk = false;
}

Dean* DeanAI::GetDean() const {
    return dean.Get();
}

// The base version is not called, so these nine states are the whole set. A new state has to be
// added here before a ChangeState can reach it.
void DeanAI::StateInit() {
    rootState->AddState(std::make_unique<Dean_ThinkState>(*this))
        .AddState(std::make_unique<Dean_WorkingState>(*this))
        .AddState(std::make_unique<Dean_MovingState>(*this))
        .AddState(std::make_unique<Role_ClickRoleState>(*this))
        .AddState(std::make_unique<Dean_Drinking_State>(*this))
        .AddState(std::make_unique<Dean_Find_State>(*this))
        .AddState(std::make_unique<Dean_Sofa_State>(*this))
        .AddState(std::make_unique<Dean_StaffScolded_State>(*this))
        .AddState(std::make_unique<Dean_FindStaffScolded_State>(*this));
    rootState->UniRxAddObj(&gameObject());
    rootState->DebugInfo = nullptr;
    // Every life builds a fresh machine; the bus keeps one registration for the brain.
    QEventSystem::UnRegisterEvent(GameEvent::StartStaffScolded, this, &DeanAI::OnStartStaffScolded);
    QEventSystem::RegisterEvent(GameEvent::StartStaffScolded, this, &DeanAI::OnStartStaffScolded);
}

void DeanAI::OnStartStaffScolded(int32_t, const Args&) {
    // A dean back in the pool is not called to scold.
    if (!GetRole() || !gameObject().activeInHierarchy() || !rootState || rootState->StateCount() == 0) return;
    rootState->ChangeState<Dean_StaffScolded_State>();
}

void DeanAI::StartNurseAI() {
    if (RoleBase* role = GetRole())
        if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
    // He begins directly in the working state, without thinking first.
    ChangeWorking();
}

// Walking, thinking, being tapped and both scolding states answer no. OnStartStaffScolded does not
// ask this, so whoever raises the event has to check beforehand.
bool DeanAI::IsCanStaffScolded() const {
    return IsCurrentState<Dean_WorkingState>() || IsCurrentState<Dean_Drinking_State>() ||
           IsCurrentState<Dean_Find_State>() || IsCurrentState<Dean_Sofa_State>();
}

void DeanAI::ClickRole() {
    if (IsCurrentState<Dean_MovingState>()) rootState->ChangeState<Role_ClickRoleState>();
}

bool DeanAI::IsCanScary() const {
    return IsCurrentState<Dean_MovingState>();
}

void DeanAI::ChangeThink() {
    if (!IsThinkState()) rootState->ChangeState<Dean_ThinkState>();
}

bool DeanAI::IsThinkState() const {
    return IsCurrentState<Dean_ThinkState>();
}

bool DeanAI::IsWorking() const {
    return IsCurrentState<Dean_WorkingState>();
}

void DeanAI::ChangeWorking() {
    if (!IsCurrentState<Dean_WorkingState>()) rootState->ChangeState<Dean_WorkingState>();
}

RoleEventBehaviour* DeanAI::GetWorkEventBehaviour() const {
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    // Two calls in a row may give different desks, so code that needs one desk for a whole visit
    // must keep the result.
    return points ? points->GetRandomSceneEventPos(SceneEventType::DeanSit, nullptr, -1) : nullptr;
}

RoleEventBehaviour* DeanAI::PointOfKind(SceneEventType kind) const {
    const NurseData* data = GetNurseData();
    RoleEventBehaviour* target = data ? data->MoveTargetEventBehaviour() : nullptr;
    // Both the kind and the place must match. Standing at a sofa he walked to, he gets that sofa
    // for DeanSofa; asked for DeanDrinking, the kind differs and a random drinking point is drawn.
    if (target && target->GetSceneEventType() == kind && IsAt(*target)) return target;
    if (kind == SceneEventType::DeanSit) return GetWorkEventBehaviour();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    return points ? points->GetRandomSceneEventPos(kind, nullptr, -1) : nullptr;
}

bool DeanAI::IsAt(const RoleEventBehaviour& point) const {
    const RoleBase* role = GetRole();
    return role && RoleMgr::IsArrivePos(*role, point.Pos());
}

void DeanAI::WalkTo(RoleEventBehaviour& point) {
    // The target has to be stored before the state changes, because the moving state reads it on
    // entry; the other way round he would set off for the previous target.
    if (NurseData* data = GetNurseData()) data->MoveTargetEventBehaviour(&point);
    rootState->ChangeState<Dean_MovingState>();
}
