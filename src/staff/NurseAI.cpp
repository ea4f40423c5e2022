/*
 * Drives a member of staff through one state machine whose states are added once and then switched
 * by type. Init builds the states, StartAI waits a frame and StartNurseAI enters work; from there
 * queue calls, stamina and taps change the state. SubtractPhysical spends stamina and starts the
 * rest itself, while ForceToReset does so after a delay. The role, its data and the scene's points
 * can each be missing, so the lookups may return null and their callers must expect it.
 */
#include "staff/NurseAI.h"

#include <algorithm>

#include "characters/RoleEventBehaviour.h"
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
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/RegionDataMgr.h"
#include "staff/CasualtyMgr.h"
#include "staff/Nurse.h"
#include "staff/NurseData.h"
#include "staff/Nurse_FindMedicineState.h"
#include "staff/Nurse_MovingState.h"
#include "staff/Nurse_RecycleState.h"
#include "staff/Nurse_ThinkState.h"
#include "staff/Nurse_WorkbenchState.h"
#include "staff/Nurse_WorkingState.h"
#include "staff/RestMgr.h"
#include "staff/Staff_RestState.h"
#include "staff/Staff_Scolded_State.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIManager.h"

// Can run again on the same object: a start or reset still pending is cancelled, and the states
// are added just when there are none, so they are not doubled.
void NurseAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    nurse = engine::Ref<Nurse>(dynamic_cast<Nurse*>(role));
    startCall.Dispose();
    resetCall.Dispose();
    if (!gameObject().GetComponent<StateDebug>()) gameObject().AddComponent<StateDebug>();
    if (rootState->StateCount() == 0) StateInit();
}

void NurseAI::StateInit() {
    rootState->AddState(std::make_unique<Nurse_MovingState>(*this))
        .AddState(std::make_unique<Nurse_RecycleState>(*this))
        .AddState(std::make_unique<Nurse_ThinkState>(*this))
        .AddState(std::make_unique<Nurse_WorkingState>(*this))
        .AddState(std::make_unique<Nurse_WorkbenchState>(*this))
        .AddState(std::make_unique<Nurse_FindMedicineState>(*this))
        .AddState(std::make_unique<Staff_RestState>(*this))
        .AddState(std::make_unique<Staff_Scolded_State>(*this))
        .AddState(std::make_unique<Role_ChatState>(*this))
        .AddState(std::make_unique<Role_CokeState>(*this))
        .AddState(std::make_unique<Role_ToiletState>(*this))
        .AddState(std::make_unique<Role_WashState>(*this))
        .AddState(std::make_unique<Role_DrinkingState>(*this))
        .AddState(std::make_unique<Role_EatState>(*this))
        .AddState(std::make_unique<Role_ScareState>(*this))
        .AddState(std::make_unique<Role_ClickRoleState>(*this));
    rootState->UniRxAddObj(&gameObject());
    rootState->DebugInfo = nullptr;
}

void NurseAI::StartAI() {
    RoleAI::StartAI();
    const engine::ObjectLife life(&gameObject());
    startCall.Dispose();
    startCall = engine::Scheduler::Get().NextFrame(
        [this, life] {
            // The life check keeps a call that comes after the object's end from touching this
            // brain.
            if (life.Alive()) StartNurseAI();
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

// The agent is set up before the work state is entered, and the pharmacy's queue is called last,
// after the switch to work.
void NurseAI::StartNurseAI() {
    if (RoleBase* role = GetRole())
        if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
    ChangeWorking();
    PharmacyCallPatient();
}

void NurseAI::PharmacyCallPatient() {
    const NurseData* data = GetNurseData();
    if (!data || data->BelongDepartmentType() != DepartmentType::Pharmacy) return;
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance())
        points->NoticeRoleQueueInfo(DepartmentType::Pharmacy);
}

// Does not walk to the post itself but switches the brain to thinking, which also ends a break
// such as a chat. Someone at work, resting or eating ignores the call.
void NurseAI::CallWork() {
    if (IsWorking() || !IsCanWork()) return;
    const NurseData* data = GetNurseData();
    if (IsCurrentState<Nurse_WorkingState>() && data &&
        data->MoveTargetEventBehaviour() == GetWorkEventBehaviour())
        return;
    ChangeThink();
}

bool NurseAI::IsCanWork() const {
    return !IsCurrentState<Staff_RestState>() && !IsCurrentState<Role_EatState>();
}

bool NurseAI::IsWorking() const {
    return IsCurrentState<Nurse_WorkingState>() || IsCurrentState<Nurse_FindMedicineState>() ||
           IsCurrentState<Nurse_WorkbenchState>();
}

// The source depends on the member: without a staff row the queue length is asked with -1 in place
// of a post number, casualty asks its own manager, and the others need a patient at the cure event
// of their own post.
bool NurseAI::IsHavePatient() const {
    const NurseData* data = GetNurseData();
    const Nurse* self = nurse.Get();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!data || !self) return false;
    const DepartmentType department = data->BelongDepartmentType();
    if (!data->StaffCell()) return points && points->QueueLength(department, -1) > 0;
    if (department == DepartmentType::Casualty) return CasualtyMgr::GetInstance().IsHavePatient();
    return points && points->GetCureEventRole(department, self->Type()) != nullptr;
}

// Null without data, nurse or scene points, so callers must test it before walking there.
RoleEventBehaviour* NurseAI::GetWorkEventBehaviour() const {
    const NurseData* data = GetNurseData();
    const Nurse* self = nurse.Get();
    const GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!data || !self || !points) return nullptr;
    return points->GetDepartmentNursEvent(data->BelongDepartmentType(), self->Type());
}

RoleEventBehaviour* NurseAI::DepartmentNursWorkbenchEvent() const {
    const NurseData* data = GetNurseData();
    const GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!data || !points) return nullptr;
    return points->GetDepartmentNursWorkbenchEvent(data->BelongDepartmentType(), data->NurseWorkbenchIndex());
}

// True means the state has already changed to rest, so a caller must not switch it again. A
// negative cost counts as 0. With 12 left, a cost of 5 gives 7, which is within the limit of 9 and
// leads to rest if the lounge has room; a cost of 2 gives 10 and work goes on.
bool NurseAI::SubtractPhysical(int32_t num) {
    NurseData* data = GetNurseData();
    if (!data) return false;
    data->Physical(std::max(data->Physical() - std::max(num, 0), 0));
    if (!IsRest()) return false;
    rootState->ChangeState<Staff_RestState>();
    return true;
}

bool NurseAI::IsRest() const {
    const NurseData* data = GetNurseData();
    // With a full lounge even a stamina of 0 does not lead to rest.
    return data && data->Physical() <= RestPhysicalAfterTask && LoungeHasRoom();
}

bool NurseAI::LoungeHasRoom() const {
    return RestMgr::GetInstance().IsCanRest();
}

// Without a role the kind counts as Unkonwn and the answer is false.
bool NurseAI::LeavesPostWhenIdle() const {
    switch (GetRole() ? GetRole()->RoleType() : RoleType::Unkonwn) {
        case RoleType::Nurse:
        case RoleType::Reception:
        case RoleType::PharmacyNurse:
        case RoleType::RecoveryNurse:
        case RoleType::WardNurse:
        case RoleType::Doctor:
        case RoleType::CureDoctor:
            return true;
        default:
            return false;
    }
}

// Another call during the wait starts it over. Whether the member already rests and the lounge has
// room is tested when the time is up, as both may change meanwhile.
void NurseAI::ForceToReset() {
    const engine::ObjectLife life(&gameObject());
    resetCall.Dispose();
    resetCall = engine::Scheduler::Get().After(1.0,
                                               [this, life] {
                                                   // Already resting: the rest under way is the one.
                                                   if (!life.Alive() || IsRestState() || !LoungeHasRoom())
                                                       return;
                                                   // Emptied before the switch, so the rest state is
                                                   // entered with stamina at 0.
                                                   if (NurseData* data = GetNurseData()) data->Physical(0);
                                                   rootState->ChangeState<Staff_RestState>();
                                               },
                                               {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

// Asking for work while already in it does nothing, so the state is not entered anew.
void NurseAI::ChangeWorking() {
    if (!IsCurrentState<Nurse_WorkingState>()) rootState->ChangeState<Nurse_WorkingState>();
}

void NurseAI::ChangeThink() {
    if (!IsThinkState()) rootState->ChangeState<Nurse_ThinkState>();
}

bool NurseAI::IsThinkState() const {
    return IsCurrentState<Nurse_ThinkState>();
}

bool NurseAI::IsRestState() const {
    return IsCurrentState<Staff_RestState>();
}

bool NurseAI::IsOnTappableBreak() const {
    return IsCurrentState<Role_CokeState>() || IsCurrentState<Role_WashState>() ||
           IsCurrentState<Role_ChatState>() || IsCurrentState<Role_ToiletState>();
}

bool NurseAI::IsOnScaryBreak() const {
    return IsOnTappableBreak() || IsCurrentState<Role_DrinkingState>();
}

// A tap interrupts a walk as well as a tappable break; in other states, drinking included, it does
// nothing.
void NurseAI::ClickRole() {
    if (IsOnTappableBreak() || IsCurrentState<Nurse_MovingState>())
        rootState->ChangeState<Role_ClickRoleState>();
}

bool NurseAI::IsCanScary() const {
    return IsOnScaryBreak() || IsCurrentState<Nurse_MovingState>();
}

// Handles just the buyCoke queue. If the break has ended by the time the call comes, the role is
// taken out of the queue so that it does not keep a place there.
void NurseAI::CallQueueIndex(RoleEventBehaviour* roleEventBehaviour, int32_t index) {
    if (!roleEventBehaviour || roleEventBehaviour->GetSceneEventType() != SceneEventType::buyCoke) return;
    if (IsCurrentState<Role_CokeState>()) {
        rootState->GetState<Role_CokeState>()->CallBuyCokeQueueIndex(index);
        return;
    }
    RoleBase* role = GetRole();
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance(); points && role)
        points->QueueRemoveRole(roleEventBehaviour, *role);
}

bool NurseAI::IsInNewPlayerGuide() const {
    const GuideMgr& guide = GuideMgr::GetInstance();
    if (guide.IsCurrentGuideType(GuideType::CleanTrash) ||
        guide.IsCurrentGuideType(GuideType::CuredFirstPatient))
        return true;
    // The manager is asked for its lock only when an instance exists.
    return UIManager::HasInstance() && UIManager::GetInstance().IsLocking();
}

RoleEventBehaviour* NurseAI::GetCleanerToolEventBehaviour() const {
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!points) return nullptr;
    const auto row = DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(DepartmentType::ToolRoom);
    // Without a department row, region 0 is tested. While the region is locked, the temporary tool
    // points are used.
    const bool open = RegionDataMgr::GetInstance().IsUnlock(row ? row->region() : 0);
    return points->GetRandomSceneEventPos(
        open ? SceneEventType::CleanerTool : SceneEventType::TempCleanerTool, nullptr, -1);
}

// Null when there is no role or its data is of another kind, which is why callers test the result.
NurseData* NurseAI::GetNurseData() const {
    RoleBase* role = GetRole();
    return role ? dynamic_cast<NurseData*>(role->GetRoleData()) : nullptr;
}
