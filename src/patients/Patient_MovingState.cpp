/*
 * Takes a patient to a target and, on arrival, hands it to the state that fits the kind of point
 * reached. The target is given through the chained setters; Enter then starts the walk and the
 * bubbles, MoveFinish receives the end of the walk and ArriveAt picks the next state. A route
 * point takes precedence over the raw target, and a walk without a point ends by going back to the
 * previous state. Exit drops the point and the arrive distance but keeps the raw target and
 * orientation.
 */
#include "patients/Patient_MovingState.h"

#include <vector>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_CureFinishState.h"
#include "patients/Patient_CureState.h"
#include "patients/Patient_GetDownCar.h"
#include "patients/Patient_GetOnCar.h"
#include "patients/Patient_InHospitalState.h"
#include "patients/Patient_PharmacyState.h"
#include "patients/Patient_RecoveryState.h"
#include "patients/Patient_RecycleState.h"
#include "patients/Patient_TalkState.h"

Patient_MovingState::Patient_MovingState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

Patient_MovingState& Patient_MovingState::SetMovingEventBehaviour(RoleEventBehaviour* point) {
    roleEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    return *this;
}

Patient_MovingState& Patient_MovingState::SetArriveDistance(float distance) {
    arriveDistance = distance;
    return *this;
}

Patient_MovingState& Patient_MovingState::SetMoveTarget(const engine::Vector3& target) {
    moveTarget = target;
    return *this;
}

Patient_MovingState& Patient_MovingState::SetMoveOrientation(const engine::Vector3& orientation) {
    moveOrientation = orientation;
    return *this;
}

void Patient_MovingState::Enter() {
    StateBase::Enter();
    tool.NewVisit();
    StartMove(false);
    StartEmoji();
}

void Patient_MovingState::Exit() {
    StateBase::Exit();
    tool.NewVisit();
    // Left in place, the old point would win over the raw target of a later walk.
    roleEventBehaviour = {};
    arriveDistance = -1;
    iDisposableChat.Dispose();
}

void Patient_MovingState::StartMove(bool changeTarget) {
    Patient* patient = patientAi->GetPatient();
    ::PatientData* data = patient ? patient->PatientData() : nullptr;
    if (!tool.Alive() || !data) return;
    RoleEventBehaviour* point = roleEventBehaviour.Get();
    // The raw target and orientation count only when no point is set.
    engine::Vector3 target = point ? point->Pos() : moveTarget;
    engine::Vector3 orientation = point ? point->Orientation() : moveOrientation;
    bool isTurn = true;
    if (point) {
        const SceneEventType kind = point->GetSceneEventType();
        GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
        if (kind == SceneEventType::talk && points) {
            // At a desk the goal is the patient's place in line, not the desk itself. Index 0
            // faces the way the desk's point says; a patient at index 2, for example, gets the
            // waiting orientation.
            target = points->QueueAddRole(*point, *patient);
            orientation = points->GetRoleIndex(*point, *patient) == 0
                              ? point->Orientation()
                              : points->GetWaitOrientation(*point, *patient);
        }
        // A patient coming back to its car stops 1.3 units from the parking point. This replaces a
        // distance set earlier and lasts until Exit restores -1.
        if (kind == SceneEventType::carParking && data->GetPatientCarState() == PatientCarState::GetDown)
            arriveDistance = kGetDownCarDistance;
        // On the device the treatment itself turns the patient.
        isTurn = kind != SceneEventType::Cure && kind != SceneEventType::PrepareCure &&
                 kind != SceneEventType::CureFinish;
    }
    // Judged after the patient has joined the line above. When the queue is too long no walk
    // starts, and the patient thinks again only if this state is still current.
    if (patientAi->GreaterMaxIdleQueue(point)) {
        if (tool.IsCurrent()) patientAi->ChangeThink();
        return;
    }
    patientAi->Move(target, orientation, tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }),
                    isTurn, arriveDistance);
    if (!changeTarget) patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Patient_MovingState::MoveFinish(bool finish) {
    if (!finish || !tool.IsCurrent()) return;
    RoleEventBehaviour* point = roleEventBehaviour.Get();
    // Without a point there is no kind to decide by, so the patient resumes the state it had
    // before the walk.
    if (!point) {
        BackLastState();
        return;
    }
    ArriveAt(*point);
}

void Patient_MovingState::ArriveAt(RoleEventBehaviour& point) {
    Patient* patient = patientAi->GetPatient();
    ::PatientData* data = patient->PatientData();
    FSMState& root = *fsmState;
    switch (point.GetSceneEventType()) {
        case SceneEventType::talk:
            // A true answer ends the arrival here, before the talk state is given the desk.
            if (patientAi->IsChangeIdleDepartmentType(point.GetDepartmentType())) return;
            root.GetState<Patient_TalkState>()->SetTalkEventBehaviour(&point);
            root.ChangeState<Patient_TalkState>();
            return;
        case SceneEventType::recycle:
        case SceneEventType::carRecycle:
            root.GetState<Patient_RecycleState>()->SetRoleEventBehaviour(&point);
            root.ChangeState<Patient_RecycleState>();
            return;
        case SceneEventType::carParking:
            // The same parking point serves both directions: GetOn means the patient has driven in
            // and gets out, GetDown that it has come back on foot and gets in. Another car state
            // changes nothing.
            if (data->GetPatientCarState() == PatientCarState::GetOn) {
                root.GetState<Patient_GetDownCar>()->SetRoleEventBehaviour(&point);
                root.ChangeState<Patient_GetDownCar>();
            } else if (data->GetPatientCarState() == PatientCarState::GetDown) {
                root.GetState<Patient_GetOnCar>()->SetRoleEventBehaviour(&point);
                root.ChangeState<Patient_GetOnCar>();
            }
            return;
        case SceneEventType::carExit:
            // Passed the exit while driving on: on to the disposal point.
            data->GetNext();
            SetMovingEventBehaviour(data->GetCurrent()).SetArriveDistance(kArriveDistance);
            root.ChangeState<Patient_MovingState>();
            return;
        case SceneEventType::Cure:
        case SceneEventType::PrepareCure:
            root.ChangeState<Patient_CureState>();
            return;
        case SceneEventType::CureFinish:
            root.ChangeState<Patient_CureFinishState>();
            return;
        case SceneEventType::BuyMedicine:
            root.ChangeState<Patient_PharmacyState>();
            return;
        case SceneEventType::RunningMachine:
        case SceneEventType::WalkStepStart:
            root.ChangeState<Patient_RecoveryState>();
            return;
        // No point is handed over, as the stay finds its desk by department when it is entered.
        case SceneEventType::HospitalBed:
            root.ChangeState<Patient_InHospitalState>();
            return;
        // An unhandled kind is only logged; the patient stays in this state with its walk over.
        default:
            engine::log::Error("Patient_MovingState: no arrival at a point of kind {}",
                               engine::ToString(point.GetSceneEventType()));
            return;
    }
}

void Patient_MovingState::StartEmoji() {
    iDisposableChat.Dispose();
    // Ticks independently of the walk, so a re-target through StartMove doesn't restart the
    // rhythm.
    iDisposableChat = tool.Every(kEmojiSeconds, [this] {
        Patient* patient = patientAi->GetPatient();
        const ::PatientData* data = patient ? patient->PatientData() : nullptr;
        // Once the patient is cured, drives or is angry, the bubbles stop for this walk.
        if (!data || data->IsHealing() || data->GetPatientCarState() == PatientCarState::GetOn ||
            patient->IsShowAngry()) {
            // The timer ends itself here, and the next Enter starts a new one that checks these
            // conditions afresh.
            iDisposableChat.Dispose();
            return;
        }
        // Each tick draws anew from the four values of randomEmoji; a patient with TrashQuit set
        // gets trashQuitEmoji every time instead.
        const std::vector<int32_t> emojis(randomEmoji.begin(), randomEmoji.end());
        RoleTitleMgr::GetInstance().AddEmojiEvent(
            patient, data->TrashQuit() ? trashQuitEmoji : CSUtils::RandomArrayItem(emojis));
    });
}
