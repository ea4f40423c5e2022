/*
 * Runs a patient's recovery-room stay as steps of a nested state machine: find a device or wait in
 * line, exercise, finish. The device's scene event type chooses the exercise, a timed run or a
 * walk along the path's children "1" and "2". Both take their length from ExerciseTime, the run as
 * a timer and the walk as a speed, and both announce StartRecovery. The finish step calls back
 * into the outer state, which announces RecoveryFinish, frees the device and sends the patient on.
 */
#include "patients/Patient_RecoveryState.h"

#include <algorithm>
#include <optional>
#include <string>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "patients/PatientAI.h"
#include "patients/PatientNavMeshAgent.h"

namespace {

// Where a leg of the exercise walk ends and which way the patient faces there.
struct RecoveryWalkPoint {
    engine::Vector3 pos;
    engine::Vector3 orientation;
};

// The point carried by the walk start's child of that name; none when the path has no such child.
std::optional<RecoveryWalkPoint> RecoveryWalkChild(const RoleEventBehaviour& start, const std::string& name) {
    engine::Transform* child = start.transform().Find(name);
    if (!child) return std::nullopt;
    // A child with its own event point supplies the place and heading from that; for a bare child
    // its transform serves.
    if (const auto* point = child->gameObject().GetComponent<RoleEventBehaviour>())
        return RecoveryWalkPoint{point->Pos(), point->Orientation()};
    return RecoveryWalkPoint{child->position(), child->forward()};
}

}  // namespace

// ---- Patient_RecoveryState ---------------------------------------------------------------------

Patient_RecoveryState::Patient_RecoveryState(PatientAI& ai) : Patient_InHospitalState(ai, false) {
    rootInHospitalState->AddState(
        std::make_unique<Patient_Recovery_FinishState>(ai, [this] { PatientCureFinish(); }));
    rootInHospitalState->AddState(std::make_unique<Patient_Recovery_Walk_State>(ai));
    rootInHospitalState->AddState(std::make_unique<Patient_Recovery_Run_State>(ai));
    rootInHospitalState->AddState(std::make_unique<Patient_Recovery_WaitState>(ai));
    auto find = std::make_unique<Patient_Recovery_FindCureState>(ai);
    // The find step is registered by reference while the local pointer still holds it; after the
    // move below that pointer is empty.
    SetFindState(*find);
    rootInHospitalState->AddState(std::move(find));
}

float Patient_RecoveryState::ExerciseTime() {
    const float bonus =
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Recovery, PowerUpType::AddCureSpeed);
    // Eight seconds plus the bonus, but at least one: -3 gives 5 s, while -9 would give -1 and is
    // raised to 1. The floor also keeps the walk's division by this time away from zero.
    return std::max(bonus + 8.0f, 1.0f);
}

void Patient_RecoveryState::ChangeFind() {
    StartVisit<Patient_Recovery_FindCureState>();
}

void Patient_RecoveryState::CallQueueIndex() {
    if (!tool.IsCurrent()) return;
    if (rootInHospitalState->IsCurrentState<Patient_Recovery_WaitState>())
        rootInHospitalState->GetState<Patient_Recovery_WaitState>()->ChangeFind();
}

void Patient_RecoveryState::PatientCureFinish() {
    if (!tool.IsCurrent()) return;
    RoleBase* role = tool.Role();
    RoleEventBehaviour* device = HeldSpot();
    LeaveDesk(*role);
    // Sent before the spot is released; -1 means that no device was held.
    QEventSystem::SendEvent(GameEvent::RecoveryFinish, {engine::Value(device ? device->Index() : -1)});
    ReleaseSpot(device);
    WalkOn();
}

// ---- finding a device, waiting for one ---------------------------------------------------------

void Patient_Recovery_FindCureState::ChangeWaitState() {
    ChangeState<Patient_Recovery_WaitState>();
}

void Patient_Recovery_FindCureState::ChangeCureState() {
    RoleEventBehaviour* device = gotoCureEventBehaviour.Get();
    if (!device || !fsmState) return;
    switch (device->GetSceneEventType()) {
        case SceneEventType::WalkStepStart:
            // Handed over before the change, because the walk's Enter reads its path from here;
            // the run looks its device up itself.
            fsmState->GetState<Patient_Recovery_Walk_State>()->SetWalkStartEventBehaviour(device);
            ChangeState<Patient_Recovery_Walk_State>();
            return;
        case SceneEventType::RunningMachine:
            ChangeState<Patient_Recovery_Run_State>();
            return;
        default:
            engine::log::Error("未知的康复事件点{}", engine::ToString(device->GetSceneEventType()));
    }
}

void Patient_Recovery_WaitState::ChangeFind() {
    ChangeState<Patient_Recovery_FindCureState>();
}

// ---- the running machine -----------------------------------------------------------------------

Patient_Recovery_Run_State::Patient_Recovery_Run_State(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_Recovery_Run_State::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!role || !points || !IsStepOfCurrentStay(*patientAi, fsmState)) return;
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Run, {});
    RoleEventBehaviour* device = points->GetDepartmentCure(DepartmentType::Recovery, *role);
    QEventSystem::SendEvent(GameEvent::StartRecovery, {engine::Value(device ? device->Index() : -1)});
    // Read once, so the time given to RoleTitleMgr and the timer agree even if the bonus changes
    // during the run.
    const float time = Patient_RecoveryState::ExerciseTime();
    RoleTitleMgr::GetInstance().AddCureTime(role, time);
    iDisposable = tool.After(time, [this] {
        ChangeState<Patient_Recovery_FinishState>();
        RoleTitleMgr::GetInstance().RemoveTalkEvent(tool.Role());
        iDisposable.Dispose();
    });
}

void Patient_Recovery_Run_State::Exit() {
    // Stopped early (the stay was left): the ring goes with the run.
    if (!iDisposable.IsDisposed()) RoleTitleMgr::GetInstance().RemoveTalkEvent(tool.Role());
    tool.NewVisit();
    // Disposed after the check above, which takes a live subscription for a run stopped early.
    iDisposable.Dispose();
    StateBase::Exit();
}

// ---- the exercise walk -------------------------------------------------------------------------

Patient_Recovery_Walk_State::Patient_Recovery_Walk_State(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

Patient_Recovery_Walk_State& Patient_Recovery_Walk_State::SetWalkStartEventBehaviour(
    RoleEventBehaviour* point) {
    walkStartEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    return *this;
}

void Patient_Recovery_Walk_State::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    RoleEventBehaviour* start = walkStartEventBehaviour.Get();
    if (!role || !start || !IsStepOfCurrentStay(*patientAi, fsmState)) return;
    // 8 units of path in 8 s give a speed of 1; with a bonus of -3 the remaining 5 s give 1.6.
    const float speed = WalkLength / Patient_RecoveryState::ExerciseTime();
    if (auto* agent = dynamic_cast<PatientNavMeshAgent*>(role->GetNavMeshAgent())) {
        agent->SetRecoveryWlakNavMeshAgent(speed);
        // Remembers that the pace was changed. If the cast fails, the patient keeps its own pace
        // and RestorePace has nothing to undo.
        exercisePace = true;
    }
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_RecoveryWalk, {});
    const auto end = RecoveryWalkChild(*start, "1");
    if (end) {
        // Reached or not, the step off comes a frame later.
        patientAi->Move(end->pos, end->orientation,
                        tool.OnWalkEnd([this](bool) { tool.NextFrame([this] { StepOff(); }); }), false, 1);
    } else {
        engine::log::Error("exercise path {} has no end point \"1\"", start->gameObject().name());
    }
    QEventSystem::SendEvent(GameEvent::StartRecovery, {engine::Value(start->Index())});
}

void Patient_Recovery_Walk_State::Exit() {
    tool.NewVisit();
    // Covers a walk cut off midway; after WalkFinish the pace is already restored and this call
    // does nothing.
    RestorePace();
    StateBase::Exit();
}

void Patient_Recovery_Walk_State::RestorePace() {
    if (!exercisePace) return;
    exercisePace = false;
    if (RoleBase* role = tool.Role())
        if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
}

void Patient_Recovery_Walk_State::StepOff() {
    // Looked up again, as the path may be gone since the walk began. Without it, or without a
    // child "2", the exercise ends where the patient stands.
    RoleEventBehaviour* start = walkStartEventBehaviour.Get();
    const auto off = start ? RecoveryWalkChild(*start, "2") : std::nullopt;
    if (!off) {
        WalkFinish();
        return;
    }
    // Here the exercise finishes on arrival, unlike the first leg, whose end counts either way.
    patientAi->Move(off->pos, off->orientation, tool.IfArrived([this] { WalkFinish(); }), true, -1);
}

void Patient_Recovery_Walk_State::WalkFinish() {
    // The pace is reset before the finish step, whose callback already sends the patient on.
    RestorePace();
    ChangeState<Patient_Recovery_FinishState>();
}

// ---- paying ------------------------------------------------------------------------------------

Patient_Recovery_FinishState::Patient_Recovery_FinishState(RoleAI& ai, std::function<void()> finishCallBack)
    : roleAi(&ai), FinshCallBack(std::move(finishCallBack)) {}

void Patient_Recovery_FinishState::Enter() {
    StateBase::Enter();
    if (!IsStepOfCurrentStay(*roleAi, fsmState)) return;
    RoleBase* role = roleAi->GetRole();
    // Runs PatientCureFinish, so the device is free and the patient on its way before the coin is
    // thrown.
    if (FinshCallBack) FinshCallBack();
    if (role) ThrowStayCoin(*role, DepartmentType::Recovery);
}
