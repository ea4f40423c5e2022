/*
 * Runs a hospital stay as one state machine inside another: the outer state joins the desk's line
 * and sends the patient to its place there, then nested steps find a spot, wait, sleep and finish.
 * Finding leads to sleep when the patient has a spot and to waiting when it has none; waiting
 * leads back to finding. A timer ends the sleep in the finish step, which throws the coin and
 * calls back into PatientCureFinish, where the spot is returned and the route goes on. The
 * visiting flag tells Exit whether a visit still needs cleaning up.
 */
#include "patients/Patient_InHospitalState.h"

#include <algorithm>

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/QEventSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"

void ThrowStayCoin(RoleBase& role, DepartmentType department) {
    // The pay is fractional; the coin holds whole gold, cut towards zero (ThrowMoney throws
    // nothing below 1).
    const auto money = static_cast<int32_t>(DepartmentMgr::GetInstance().GetDepartmentPayMoney(department));
    const engine::Vector3 at = role.transform().position();
    GameMgr::GetInstance().ThrowMoney(at, at, money);
}

// Compares identities, not types: the root's current state must be a stay, of this class or a
// derived one, and must own this very nested machine. If the patient is walking or talking by now,
// the cast gives null and the answer is false.
bool IsStepOfCurrentStay(const RoleAI& ai, const FSMState* nested) {
    const FSMState* root = ai.RootState();
    const auto* stay = root ? dynamic_cast<const Patient_InHospitalState*>(root->GetCurrentState()) : nullptr;
    return stay && nested && &stay->RootInHospitalState() == nested;
}

// ---- Patient_InHospitalState -------------------------------------------------------------------

Patient_InHospitalState::Patient_InHospitalState(PatientAI& ai) : Patient_InHospitalState(ai, true) {}

Patient_InHospitalState::Patient_InHospitalState(PatientAI& ai, bool buildWardStates)
    : tool(*this, ai), PatientAi(&ai), rootInHospitalState(std::make_unique<FSMState>()) {
    rootInHospitalState->UniRxAddObj(&ai.gameObject());
    if (!buildWardStates) return;
    // The finish step knows nothing of the stay that owns it; the callback goes through the
    // virtual PatientCureFinish, so a derived stay's override would run.
    rootInHospitalState->AddState(
        std::make_unique<Patient_InHospital_FinishState>(ai, [this] { PatientCureFinish(); }));
    rootInHospitalState->AddState(std::make_unique<Patient_InHospital_SleepState>(ai));
    auto find = std::make_unique<Patient_InHospital_FindBedState>(ai);
    // Must come before the move, which leaves find empty. The stored raw pointer stays good
    // because the move passes on ownership without relocating the step.
    SetFindState(*find);
    rootInHospitalState->AddState(std::move(find));
    rootInHospitalState->AddState(std::make_unique<Patient_InHospital_WaitState>(ai));
}

void Patient_InHospitalState::SetDebugInfo() {
    if (fsmState) rootInHospitalState->DebugInfo = fsmState->DebugInfo;
}

void Patient_InHospitalState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!role || !points) return;
    if (Patient* patient = PatientAi->GetPatient()) patient->StartCollisionMonitor();
    RoleEventBehaviour* desk = points->GetTalkDepartmentEvent(GetDepartmentType());
    talkWardEventBehaviour = engine::Ref<RoleEventBehaviour>(desk);
    if (!desk) {
        engine::log::Error("no desk for the stay in {}", engine::ToString(GetDepartmentType()));
        return;
    }
    movePos = points->QueueAddRole(*desk, *role);
    // Asked only after the patient has joined the line, so its own place is already taken when the
    // queue is judged.
    if (PatientAi->GreaterMaxIdleQueue(desk)) {
        PatientAi->ChangeThink();
        return;
    }
    // Too far from its place, the patient is sent walking and no nested step starts. As visiting
    // is still false on this path, leaving the stay skips the nested cleanup. Within the arrive
    // distance the search for a spot begins at once.
    if (CSUtils::NavMeshDistance(role->transform().position(), movePos) > GameDefine::ArriveDistance) {
        PatientAi->ChangeMoving(movePos, points->GetWaitOrientation(*desk, *role));
        return;
    }
    ChangeFind();
}

// After a regular end ReleaseSpot has already cleared visiting, so the block below is skipped and
// the spot isn't recycled a second time.
void Patient_InHospitalState::Exit() {
    tool.NewVisit();
    // Left before the end (recycled, killed, scared off): the nested step stops and the spot it
    // may hold is free for the next patient.
    if (visiting) {
        visiting = false;
        // Exit is called directly, without changing the nested state, so the machine still reports
        // the step it was in and the checks below can tell whether the patient lay in bed.
        if (StateBase* nested = rootInHospitalState->GetCurrentState()) nested->Exit();
        // Looked up before the release, because both getting up and giving back need the spot.
        RoleEventBehaviour* spot = HeldSpot();
        // Only a patient lying in its bed gets up at the bed; one still on its way stays put.
        if (GetDepartmentType() == DepartmentType::Ward &&
            (rootInHospitalState->IsCurrentState<Patient_InHospital_SleepState>() ||
             rootInHospitalState->IsCurrentState<Patient_InHospital_FinishState>()))
            GetUpAt(spot);
        ReleaseSpot(spot);
    }
    StateBase::Exit();
    ExitState();
}

void Patient_InHospitalState::ChangeFind() {
    StartVisit<Patient_InHospital_FindBedState>();
}

// Only a patient in the waiting step answers the call; during finding, sleeping or finishing it is
// ignored, so a running sleep isn't restarted.
void Patient_InHospitalState::CallQueueIndex() {
    if (!tool.IsCurrent()) return;
    if (rootInHospitalState->IsCurrentState<Patient_InHospital_WaitState>())
        rootInHospitalState->GetState<Patient_InHospital_WaitState>()->ChangeFind();
}

RoleEventBehaviour* Patient_InHospitalState::HeldSpot() const {
    RoleBase* role = tool.Role();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    return role && points ? points->GetDepartmentCure(GetDepartmentType(), *role) : nullptr;
}

void Patient_InHospitalState::ReleaseSpot(RoleEventBehaviour* spot) {
    visiting = false;
    // The finding step asks for a spot only when it remembers none. Without this, the next visit
    // would head for the spot given back here.
    if (findState) findState->ForgetCureEventBehaviour();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (spot && points) points->RecycleHospitalCure(GetDepartmentType(), spot);
}

// Undoes ChangeCureState, which switched the agent off to lay the patient down. The patient is put
// on the bed's point first and the agent comes on afterwards. Without a bed the patient keeps its
// position but still gets its agent back.
void Patient_InHospitalState::GetUpAt(RoleEventBehaviour* bed) {
    RoleBase* role = tool.Role();
    if (!role) return;
    if (bed) {
        role->transform().SetPosition(bed->Pos());
        role->transform().SetRotation(engine::math::LookRotation(bed->Orientation()));
    }
    if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetNavMeshAgentEnabled(true);
}

void Patient_InHospitalState::LeaveDesk(RoleBase& role) {
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance())
        points->QueueRemoveRole(talkWardEventBehaviour.Get(), role);
}

void Patient_InHospitalState::WalkOn() {
    RoleBase* role = tool.Role();
    RoleData* data = role ? role->GetRoleData() : nullptr;
    if (!data) return;
    // The cursor moves first and is read afterwards; reading it before would send the patient to
    // the point it is just leaving. At the end of the route the error is logged and no walk
    // starts.
    data->GetNext();
    RoleEventBehaviour* next = data->GetCurrent();
    if (!next) {
        engine::log::Error("the route of patient {} ends at its stay", role->GetID());
        return;
    }
    PatientAi->ChangeMoving(next);
}

// The order matters: the bed is looked up while it is still held, its index goes out with
// WardFinish (-1 without a bed), and only then is it released. WalkOn comes last because it takes
// the patient out of the stay, and by then visiting is false.
void Patient_InHospitalState::PatientCureFinish() {
    if (!tool.IsCurrent()) return;
    RoleBase* role = tool.Role();
    RoleEventBehaviour* bed = HeldSpot();
    GetUpAt(bed);
    LeaveDesk(*role);
    QEventSystem::SendEvent(GameEvent::WardFinish, {engine::Value(bed ? bed->Index() : -1)});
    ReleaseSpot(bed);
    WalkOn();
}

// ---- Patient_InHospital_FinishState ------------------------------------------------------------

Patient_InHospital_FinishState::Patient_InHospital_FinishState(PatientAI& ai,
                                                               std::function<void()> finishCallBack)
    : patientAi(&ai), FinshCallBack(std::move(finishCallBack)) {}

void Patient_InHospital_FinishState::Enter() {
    StateBase::Enter();
    if (!IsStepOfCurrentStay(*patientAi, fsmState)) return;
    // Paid before the callback, which moves the patient to the bed's point; the coin is thrown
    // from where the patient is now.
    if (RoleBase* role = patientAi->GetRole()) ThrowStayCoin(*role, DepartmentType::Ward);
    if (FinshCallBack) FinshCallBack();
}

// ---- Patient_InHospital_SleepState -------------------------------------------------------------

Patient_InHospital_SleepState::Patient_InHospital_SleepState(RoleAI& ai)
    : tool(*this, ai), patientAi(dynamic_cast<PatientAI*>(&ai)), roleAi(&ai) {}

// With a brain that is no PatientAI the constructor's cast left patientAi null, and the sleep
// starts without the stay check.
void Patient_InHospital_SleepState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // Staff sleep in the lounge outside any stay; a patient sleeps only in its ward stay.
    if (patientAi && !IsStepOfCurrentStay(*patientAi, fsmState)) return;
    StartSleep();
}

void Patient_InHospital_SleepState::Exit() {
    // Woken early (the stay was left): the ring goes with the sleep.
    if (!sleepTimer.IsDisposed()) RoleTitleMgr::GetInstance().RemoveTalkEvent(tool.Role());
    tool.NewVisit();
    iDisposable.Dispose();
    firstPose.Dispose();
    // The test at the top of Exit reads this timer to recognise an early waking, so it may be
    // disposed only after that test.
    sleepTimer.Dispose();
    StateBase::Exit();
}

void Patient_InHospital_SleepState::StartPoses() {
    index = 0;
    iDisposable.Dispose();
    iDisposable = tool.Every(PosePeriod, [this] { RandomSleep(); });
    firstPose.Dispose();
    // Gives the first pose on the next frame, separately from the periodic timer.
    firstPose = tool.NextFrame([this] { RandomSleep(); });
}

void Patient_InHospital_SleepState::StartSleep() {
    RoleBase* role = tool.Role();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!role || !points) return;
    StartPoses();

    const float bonus =
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Ward, PowerUpType::AddCureSpeed);
    // The bonus shortens the sleep: -3 gives 5 seconds, while -9 would give -1 and is raised to
    // the floor of 1. The same value feeds the title display and the timer, which keeps the two in
    // step.
    const float sleepTime = std::max(bonus + SleepTime, 1.0f);
    RoleTitleMgr::GetInstance().AddCureTime(role, sleepTime);
    RoleEventBehaviour* bed = points->GetDepartmentCure(DepartmentType::Ward, *role);
    QEventSystem::SendEvent(GameEvent::StartWard, {engine::Value(bed ? bed->Index() : -1)});

    sleepTimer.Dispose();
    sleepTimer = tool.After(sleepTime, [this] {
        // Fetched before the change of state and kept, since the title still has to be removed
        // from the same role afterwards.
        RoleBase* sleeper = tool.Role();
        QEventSystem::SendEvent(GameEvent::PatientSleepFinish, {engine::Value(sleeper)});
        ChangeState<Patient_InHospital_FinishState>();
        RoleTitleMgr::GetInstance().RemoveTalkEvent(sleeper);
        iDisposable.Dispose();
    });
}

void Patient_InHospital_SleepState::RandomSleep() {
    // A tick that comes after the sleep was left stops the pose timer instead of animating a
    // character that is doing something else.
    if (!tool.IsCurrent()) {
        iDisposable.Dispose();
        return;
    }
    roleAi->SetRoleAnimatorState(animatorStates[index], {});
    // The order is fixed: the index runs 0, 1, 2, 0, which plays Ani_Sleep twice and then
    // Ani_SleepSide once. The modulo keeps it inside the array.
    index = (index + 1) % animatorStates.size();
}

// ---- Patient_InHospital_FindBedState -----------------------------------------------------------

Patient_InHospital_FindBedState::Patient_InHospital_FindBedState(PatientAI& ai)
    : tool(*this, ai), patientAi(&ai) {}

void Patient_InHospital_FindBedState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!role || !points || !IsStepOfCurrentStay(*patientAi, fsmState)) return;
    // A spot remembered from an earlier entry in the same visit is kept; the lookup runs only when
    // the reference is empty.
    if (!gotoCureEventBehaviour)
        gotoCureEventBehaviour =
            engine::Ref<RoleEventBehaviour>(points->GetDepartmentCure(GetDepartmentType(), *role));
    RoleEventBehaviour* spot = gotoCureEventBehaviour.Get();
    if (!spot) {
        ChangeWaitState();
        return;
    }
    patientAi->Move(spot->Pos(), spot->Orientation(),
                    tool.OnWalkEnd([this](bool arrived) { MoveCureFinish(arrived); }), true, -1);
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Patient_InHospital_FindBedState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Patient_InHospital_FindBedState::ChangeWaitState() {
    ChangeState<Patient_InHospital_WaitState>();
}

// A walk that ended without arriving, or one reported when this step is no longer current, must
// not put the patient to bed.
void Patient_InHospital_FindBedState::MoveCureFinish(bool finish) {
    if (finish && tool.IsCurrent()) ChangeCureState();
}

void Patient_InHospital_FindBedState::ChangeCureState() {
    RoleBase* role = tool.Role();
    RoleEventBehaviour* bed = gotoCureEventBehaviour.Get();
    if (!role || !bed) return;
    // Switched off before the patient is placed, so that navigation doesn't hold it on the
    // walkable floor while it lies on the bed. GetUpAt switches it on again.
    if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetNavMeshAgentEnabled(false);
    // The bed's first child is where the patient lies.
    if (bed->transform().childCount() > 0) {
        engine::Transform& lying = *bed->transform().GetChild(0);
        // A child with its own RoleEventBehaviour supplies the pose through it; otherwise the
        // child's plain transform does. A bed without children leaves the patient where it
        // arrived.
        const auto* point = lying.gameObject().GetComponent<RoleEventBehaviour>();
        role->transform().SetPosition(point ? point->Pos() : lying.position());
        role->transform().SetRotation(
            engine::math::LookRotation(point ? point->Orientation() : lying.forward()));
    }
    ChangeState<Patient_InHospital_SleepState>();
}

// ---- Patient_InHospital_WaitState --------------------------------------------------------------

Patient_InHospital_WaitState::Patient_InHospital_WaitState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_InHospital_WaitState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* desk = points ? points->GetTalkDepartmentEvent(GetDepartmentType()) : nullptr;
    if (!role || !desk || !IsStepOfCurrentStay(*patientAi, fsmState)) return;
    // Only the position is asked for here, because the stay's Enter has already put the patient in
    // the line.
    const engine::Vector3 place = points->GetQueuePos(*desk, *role);
    patientAi->Move(place, points->GetWaitOrientation(*desk, *role),
                    tool.IfArrived([this] { ArriveAtPlace(); }), true, -1);
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Patient_InHospital_WaitState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Patient_InHospital_WaitState::ArriveAtPlace() {
    RoleBase* role = tool.Role();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* desk = points ? points->GetTalkDepartmentEvent(GetDepartmentType()) : nullptr;
    if (!role || !desk) return;
    // A spot may have become the patient's during the walk; it then goes straight to finding and
    // never stands idle.
    if (points->GetDepartmentCure(GetDepartmentType(), *role)) {
        ChangeFind();
        return;
    }
    points->WaitCheckFront(*desk, *role);
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
}

// Being called is no promise of a spot: the finding step looks again and returns to waiting if
// there is still none.
void Patient_InHospital_WaitState::ChangeFind() {
    ChangeState<Patient_InHospital_FindBedState>();
}

void Patient_InHospital_WaitState::CallQueueIndex() {
    if (tool.IsCurrent()) ChangeFind();
}
