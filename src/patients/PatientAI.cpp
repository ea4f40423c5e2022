/*
 * Runs a patient as one state machine that outside calls push from state to state. Init fills the
 * references and builds the states, StartAI picks the first state a frame later, and from then on
 * queue calls, clicks, treatment turns and other characters' actions each test the current state
 * before they switch it or pass the call on. The patient's data holds the route, and its current
 * point decides where the patient walks, which clinic treats it and which stay it enters. Walks
 * begin in ChangeMoving, which loads the moving state with a target before switching to it. The
 * references are tested again on use, so a call that comes when the patient or its data is gone
 * mostly does nothing.
 */
#include "patients/PatientAI.h"

#include <memory>
#include <string>

#include "characters/RoleEventBehaviour.h"
#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_EatState.h"
#include "characters/Role_FightState.h"
#include "characters/Role_ScareState.h"
#include "characters/Role_StrollState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "characters/StateDebug.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/FightMgr.h"
#include "incidents/TrashMgr.h"
#include "patients/Patient.h"
#include "patients/PatientAnimator.h"
#include "patients/PatientNavMeshAgent.h"
#include "patients/Patient_CaughtState.h"
#include "patients/Patient_CureFailState.h"
#include "patients/Patient_CureFinishState.h"
#include "patients/Patient_CureState.h"
#include "patients/Patient_GetDownCar.h"
#include "patients/Patient_GetOnCar.h"
#include "patients/Patient_GuideWaitState.h"
#include "patients/Patient_InHospitalState.h"
#include "patients/Patient_MovingState.h"
#include "patients/Patient_OnKillState.h"
#include "patients/Patient_PersuadeState.h"
#include "patients/Patient_PharmacyState.h"
#include "patients/Patient_RecoveryState.h"
#include "patients/Patient_RecycleState.h"
#include "patients/Patient_SeatState.h"
#include "patients/Patient_Stretcher_LieDown_State.h"
#include "patients/Patient_TalkState.h"
#include "patients/Patient_TalkWaitState.h"
#include "patients/Patient_ThinkState.h"
#include "patients/Patient_TrashState.h"
#include "patients/Patient_WaitDeviceErrorState.h"
#include "patients/Patient_WaitDoctorState.h"
#include "patients/Patient_WaitGhostGuideState.h"
#include "patients/Patient_WaitState.h"

namespace {

// Looks for the component before adding one, so running Init again on a reused object does not
// pile up duplicates.
template <class T>
T& FindOrAddOn(engine::GameObject& obj) {
    T* found = obj.GetComponent<T>();
    return found ? *found : obj.AddComponent<T>();
}

// A null point counts as no desk, so a true result also tells the caller that the pointer may be
// dereferenced.
bool IsDesk(const RoleEventBehaviour* point) {
    return point && point->GetSceneEventType() == SceneEventType::talk;
}

}  // namespace

// A role of another type stops here with an error after the base Init has run: no references are
// set and no states are built. For a real patient, rootState has to exist by the time the state
// count is read at the end.
void PatientAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    Patient* asPatient = dynamic_cast<Patient*>(role);
    if (!asPatient) {
        engine::log::Error("PatientAI::Init: the role is not a Patient");
        return;
    }
    patient = engine::Ref<Patient>(asPatient);
    // Both casts give null when the role carries an animator or agent of another type, and the
    // getters at the end of the file then return null as well.
    patientAnimator = engine::Ref<PatientAnimator>(dynamic_cast<PatientAnimator*>(asPatient->GetAnimator()));
    patientNavMeshAgent =
        engine::Ref<PatientNavMeshAgent>(dynamic_cast<PatientNavMeshAgent*>(asPatient->GetNavMeshAgent()));
    AIStateDebug = engine::Ref<StateDebug>(&FindOrAddOn<StateDebug>(gameObject()));
    // Only an empty machine is filled. Without this test a second Init on the same machine would
    // add each state twice.
    if (rootState->StateCount() == 0) StateInit();
}

// Each state is handed this brain when it is built. The methods below reach states by their type,
// so a state they switch to or ask for needs its entry in this list. The method is virtual, so a
// derived brain can build a different set; Init calls it only while the machine is empty.
void PatientAI::StateInit() {
    // A car manoeuvre of the last life must not move the new patient.
    engine::tweens::KillTweens(transform());
    FSMState& root = *rootState;
    root.AddState(std::make_unique<Patient_MovingState>(*this))
        .AddState(std::make_unique<Patient_TalkState>(*this))
        .AddState(std::make_unique<Patient_WaitState>(*this))
        .AddState(std::make_unique<Patient_RecycleState>(*this))
        .AddState(std::make_unique<Role_StrollState>(*this))
        .AddState(std::make_unique<Patient_GetDownCar>(*this))
        .AddState(std::make_unique<Patient_GetOnCar>(*this))
        .AddState(std::make_unique<Patient_CureState>(*this))
        .AddState(std::make_unique<Role_CokeState>(*this))
        .AddState(std::make_unique<Patient_Stretcher_LieDown_State>(*this))
        .AddState(std::make_unique<Role_ChatState>(*this))
        .AddState(std::make_unique<Patient_ThinkState>(*this))
        .AddState(std::make_unique<Role_WashState>(*this))
        .AddState(std::make_unique<Role_EatState>(*this))
        .AddState(std::make_unique<Patient_CureFinishState>(*this))
        .AddState(std::make_unique<Patient_CureFailState>(*this))
        .AddState(std::make_unique<Patient_WaitDoctorState>(*this))
        .AddState(std::make_unique<Patient_GuideWaitState>(*this))
        .AddState(std::make_unique<Patient_TalkWaitState>(*this))
        .AddState(std::make_unique<Patient_SeatState>(*this))
        .AddState(std::make_unique<Patient_TrashState>(*this))
        .AddState(std::make_unique<Role_ToiletState>(*this))
        .AddState(std::make_unique<Role_ClickRoleState>(*this))
        .AddState(std::make_unique<Patient_WaitDeviceErrorState>(*this))
        .AddState(std::make_unique<Patient_InHospitalState>(*this))
        .AddState(std::make_unique<Patient_RecoveryState>(*this))
        .AddState(std::make_unique<Role_ScareState>(*this))
        .AddState(std::make_unique<Patient_PharmacyState>(*this))
        .AddState(std::make_unique<Role_DrinkingState>(*this))
        .AddState(std::make_unique<Patient_WaitGhostGuideState>(*this))
        .AddState(std::make_unique<Patient_PersuadeState>(*this))
        .AddState(std::make_unique<Patient_OnKillState>(*this))
        .AddState(std::make_unique<Role_FightState>(*this))
        .AddState(std::make_unique<Patient_CaughtState>(*this));
    root.UniRxAddObj(&gameObject());
}

void PatientAI::StartAI() {
    RoleAI::StartAI();
    // The callback holds a reference instead of a bare this and tests it when it runs, because the
    // brain may be gone by the next frame.
    const engine::Ref<PatientAI> self(this);
    engine::Scheduler::Get().NextFrame(
        [self] {
            if (self) self->StartPatientAI();
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

// The order of the tests is the priority: a guided patient waits for its guide, a patient at a
// stay's desk enters that stay, a cured one may stop for litter, and the rest walk to their
// current point. A cured patient whose current point is a pharmacy desk therefore goes into
// Patient_PharmacyState and never gets as far as the litter.
void PatientAI::StartPatientAI() {
    Patient* self = patient.Get();
    ::PatientData* data = self ? self->PatientData() : nullptr;
    if (!data || !rootState) return;
    if (data->IsGuideRole()) {
        rootState->ChangeState<Patient_GuideWaitState>();
        return;
    }
    RoleEventBehaviour* current = data->GetCurrent();
    // IsDesk has to come first: it rules out null before the department is read. The second call
    // is more than a test, since it has already switched the state when it returns true, so
    // nothing may follow it but the return.
    if (IsDesk(current) && IsChangeIdleDepartmentType(current->GetDepartmentType())) return;
    if (data->IsHealing()) {
        // When no litter comes back, the patient falls through to the ordinary walk below. When
        // there is some, it is stored in the data before the switch, so the trash state can find
        // it as it begins.
        if (RoleEventBehaviour* litter = TrashMgr::GetInstance().RandomDropTrash(self)) {
            data->TrashEventBehaviour(litter);
            rootState->ChangeState<Patient_TrashState>();
            return;
        }
    }
    // Without a route there is nowhere to walk to; the raw target belongs to other walks.
    if (current) ChangeMoving(current);
}

// Waits a frame in the same way as StartAI, but goes straight to lying down: route, guide role and
// cure are not looked at.
void PatientAI::StartStretcherPatientAI() {
    const engine::Ref<PatientAI> self(this);
    engine::Scheduler::Get().NextFrame(
        [self] {
            if (self) self->StretcherPatientAI();
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void PatientAI::StretcherPatientAI() {
    if (rootState) rootState->ChangeState<Patient_Stretcher_LieDown_State>();
}

// Changes the state as a side effect and returns whether it did, so a caller must stop choosing a
// state once it gets true. On false the current state is untouched.
bool PatientAI::IsChangeIdleDepartmentType(DepartmentType departmentType) {
    if (!rootState) return false;
    switch (departmentType) {
        case DepartmentType::Recovery:
            rootState->ChangeState<Patient_RecoveryState>();
            return true;
        case DepartmentType::Ward:
            rootState->ChangeState<Patient_InHospitalState>();
            return true;
        case DepartmentType::Pharmacy:
            rootState->ChangeState<Patient_PharmacyState>();
            return true;
        default:
            return false;
    }
}

// The same call means different things by the kind of point: a desk's line and a vending machine's
// line have their own handlers, and a call from another kind of point is ignored. The null test on
// the machine here also covers both handlers, which use rootState without testing it.
void PatientAI::CallQueueIndex(RoleEventBehaviour* roleEventBehaviour, int32_t index) {
    if (!roleEventBehaviour || !rootState) return;
    switch (roleEventBehaviour->GetSceneEventType()) {
        case SceneEventType::talk:
            DeskQueueCall(*roleEventBehaviour, index);
            return;
        case SceneEventType::buyCoke:
            CokeQueueCall(*roleEventBehaviour, index);
            return;
        default:
            return;
    }
}

// Passes the call to the state the patient is in. Only the waiting state receives the index; the
// others just learn that they were called. A state without a branch here, such as
// Patient_TrashState or Patient_CureState, ignores the call and the patient carries on with what
// it was doing.
void PatientAI::DeskQueueCall(RoleEventBehaviour& desk, int32_t index) {
    FSMState& root = *rootState;
    if (IsCurrentState<Patient_WaitState>()) {
        root.GetState<Patient_WaitState>()->CallQueueIndex(index);
    } else if (IsCurrentState<Patient_MovingState>()) {
        // The stays queue their own patients: one walking to their desk waits for its arrival.
        if (DepartmentMgr::IsIdleDepartment(desk.GetDepartmentType())) return;
        RoleBase* role = GetRole();
        RoleData* data = role ? role->GetRoleData() : nullptr;
        // The walk is redirected inside the running state and not by switching to it again. The
        // new target is the current point of the patient's route, not the desk that called, and it
        // is null when the role has no data.
        root.GetState<Patient_MovingState>()
            ->SetMovingEventBehaviour(data ? data->GetCurrent() : nullptr)
            .ChangeMoveTarget();
    } else if (IsCurrentState<Patient_WaitDeviceErrorState>()) {
        root.GetState<Patient_WaitDeviceErrorState>()->CallQueueIndex();
    } else if (IsCurrentState<Patient_InHospitalState>()) {
        root.GetState<Patient_InHospitalState>()->CallQueueIndex();
    } else if (IsCurrentState<Patient_RecoveryState>()) {
        root.GetState<Patient_RecoveryState>()->CallQueueIndex();
    } else if (IsCurrentState<Patient_PharmacyState>()) {
        root.GetState<Patient_PharmacyState>()->CallQueueIndex();
    } else if (IsCurrentState<Role_CokeState>()) {
        root.GetState<Role_CokeState>()->CallQueueIndex();
    } else if (IsCurrentState<Role_ChatState>()) {
        root.GetState<Role_ChatState>()->CallQueueIndex();
    } else if (IsCurrentState<Role_StrollState>()) {
        root.GetState<Role_StrollState>()->CallQueueIndex();
    } else if (IsCurrentState<Role_WashState>()) {
        root.GetState<Role_WashState>()->CallQueueIndex();
    } else if (IsCurrentState<Patient_SeatState>()) {
        root.GetState<Patient_SeatState>()->CallQueueIndex();
    } else if (IsCurrentState<Role_ToiletState>()) {
        root.GetState<Role_ToiletState>()->CallQueueIndex();
    } else if (IsCurrentState<Role_EatState>()) {
        root.GetState<Role_EatState>()->CallQueueIndex();
    }
}

// The index matters only while the patient is in the coke state. In another state the patient is
// taken out of the machine's line, and the error names the state it was found in.
void PatientAI::CokeQueueCall(RoleEventBehaviour& machine, int32_t index) {
    if (IsCurrentState<Role_CokeState>()) {
        rootState->GetState<Role_CokeState>()->CallBuyCokeQueueIndex(index);
        return;
    }
    // A patient that left the machine's line without leaving it must not hold up the others.
    if (RoleBase* role = GetRole())
        if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance())
            points->QueueRemoveRole(&machine, *role);
    // There may be no current state at all, in which case the log shows an empty name.
    const StateBase* current = rootState->GetCurrentState();
    engine::log::Error("a vending machine called a patient that no longer waits at it: {}   {}",
                       current ? current->StateName() : std::string(), gameObject().name());
}

// A click interrupts only the states listed here, so clicking a patient during Patient_CureState
// or Patient_TalkState changes nothing. Add a state to the list only if it can be left at any
// moment.
void PatientAI::ClickRole() {
    Patient* self = patient.Get();
    const ::PatientData* data = self ? self->PatientData() : nullptr;
    if (!data || !rootState) return;
    // While the patient sits in its car a click is ignored, whatever state the machine is in.
    if (data->GetPatientCarState() == PatientCarState::GetOn) return;
    if (FightMgr::GetInstance().IsPrisoner(self)) return;
    if (IsCurrentState<Role_CokeState>() || IsCurrentState<Role_WashState>() ||
        IsCurrentState<Role_ChatState>() || IsCurrentState<Role_ToiletState>() ||
        IsCurrentState<Patient_MovingState>() || IsCurrentState<Patient_WaitState>() ||
        IsCurrentState<Patient_TrashState>() || IsCurrentState<Patient_SeatState>() ||
        IsCurrentState<Role_StrollState>())
        rootState->ChangeState<Role_ClickRoleState>();
}

// A patient whose own department is Frog is ruled out before its state is looked at. Missing data
// does not rule a patient out. The states are those of IsCanPersuade plus Role_ChatState, so a
// change to one list usually calls for a look at the other.
bool PatientAI::IsCanScary() const {
    const Patient* self = patient.Get();
    const ::PatientData* data = self ? self->PatientData() : nullptr;
    if (data && data->PatientDepartmentType() == DepartmentType::Frog) return false;
    const bool free = IsCurrentState<Role_CokeState>() || IsCurrentState<Role_WashState>() ||
                      IsCurrentState<Role_ChatState>() || IsCurrentState<Role_ToiletState>() ||
                      IsCurrentState<Patient_WaitState>() || IsCurrentState<Patient_TrashState>() ||
                      IsCurrentState<Patient_SeatState>() || IsCurrentState<Role_StrollState>() ||
                      IsCurrentState<Patient_MovingState>() || IsCurrentState<Role_DrinkingState>();
    return free && !FightMgr::GetInstance().IsPrisoner(GetRole());
}

// Builds on the persuade test, so a state added there also opens the patient to being killed.
// Role_ChatState is added here because that test leaves it out.
bool PatientAI::IsCanKilled() const {
    return IsCanPersuade() || IsCurrentState<Role_ChatState>();
}

// Role_ChatState is missing from this list: a patient in a chat can be scared or killed but not
// persuaded. A prisoner of the fight manager is refused in each of the listed states.
bool PatientAI::IsCanPersuade() const {
    const bool free = IsCurrentState<Role_CokeState>() || IsCurrentState<Role_WashState>() ||
                      IsCurrentState<Role_ToiletState>() || IsCurrentState<Patient_WaitState>() ||
                      IsCurrentState<Patient_TrashState>() || IsCurrentState<Patient_SeatState>() ||
                      IsCurrentState<Role_StrollState>() || IsCurrentState<Patient_MovingState>() ||
                      IsCurrentState<Role_DrinkingState>();
    return free && !FightMgr::GetInstance().IsPrisoner(GetRole());
}

bool PatientAI::IsPersuadeState() const {
    return IsCurrentState<Patient_PersuadeState>();
}

// A second call during persuasion is dropped, so the state is not entered again halfway through.
// IsCanPersuade is not asked here; that is up to the caller.
void PatientAI::ChangePersuade(RoleBase* /*spy*/) {
    if (rootState && !IsPersuadeState()) rootState->ChangeState<Patient_PersuadeState>();
}

// Like ChangePersuade, it leaves a patient that is already thinking alone, so its state does not
// start over.
void PatientAI::ChangeThink() {
    if (rootState && !IsThinkState()) rootState->ChangeState<Patient_ThinkState>();
}

bool PatientAI::IsThinkState() const {
    return IsCurrentState<Patient_ThinkState>();
}

// The animation flag is put on the kill state before the switch, so it is in place when the state
// begins. The same state object is used for every kill, so the flag has to be written each time or
// the last value would remain.
void PatientAI::OnKill(bool isPlayAni) {
    if (!rootState) return;
    if (Patient_OnKillState* kill = rootState->GetState<Patient_OnKillState>()) kill->SetIsPlayAni(isPlayAni);
    rootState->ChangeState<Patient_OnKillState>();
}

// Movement is stopped before the switch, and even without a machine, so no earlier walk carries
// the patient on after it is caught.
void PatientAI::OnCaught() {
    StopMove();
    if (rootState) rootState->ChangeState<Patient_CaughtState>();
}

// Answers false when the point, role or scene points are missing, and for points that are neither
// a desk nor a bed. False therefore also means that the question does not apply.
bool PatientAI::GreaterMaxIdleQueue(RoleEventBehaviour* point) {
    RoleBase* role = GetRole();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!point || !role || !points) return false;
    switch (point->GetSceneEventType()) {
        case SceneEventType::talk:
            return points->GreaterMaxIdleQueueLenght(point->GetDepartmentType(), *role);
        case SceneEventType::HospitalBed:
            // A bed is measured against the ward's line whatever department the bed itself
            // reports, while a desk uses its own department.
            return points->GreaterMaxIdleQueueLenght(DepartmentType::Ward, *role);
        default:
            return false;
    }
}

// GetNext is called for its effect on the route, and its result is dropped. One call moves on by
// one stop, so if the next stop is also a stay, the patient remains on it until the method is
// called again. Cured patients keep their stop.
void PatientAI::TryGoIdleDepartment() {
    Patient* self = patient.Get();
    ::PatientData* data = self ? self->PatientData() : nullptr;
    const RoleEventBehaviour* current = data ? data->GetCurrent() : nullptr;
    // The current point is also null when there is no data, so this test covers the use of data
    // after it.
    if (!current || data->IsHealing()) return;
    if (DepartmentMgr::IsIdleDepartment(current->GetDepartmentType())) data->GetNext();
}

// Leaves the line first, then looks up the device, starts the walk and announces it. The clinic
// comes from the route's current point both here and in SendCureEvent, so the route must not
// advance between these steps.
void PatientAI::GotoCure() {
    Patient* self = patient.Get();
    ::PatientData* data = self ? self->PatientData() : nullptr;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!data || !points) return;
    points->QueueRemoveRole(data->GetCurrent(), *self);
    // The registry itself falls back to the device's cure point.
    RoleEventBehaviour* device =
        points->GetPrepareCureEventBehaviour(CureDepartment(), data->UseCureDeviceIndex());
    ChangeMoving(device, kCurePathDistance);
    SendCureEvent();
}

// The patient is registered with the department before the event goes out, so a listener that
// looks there already finds it. The event carries the department first and the device index
// second, and listeners depend on that order.
void PatientAI::SendCureEvent() {
    Patient* self = patient.Get();
    ::PatientData* data = self ? self->PatientData() : nullptr;
    if (!data) return;
    const DepartmentType department = CureDepartment();
    DepartmentMgr::GetInstance().AddCurePatient(department, *self);
    QEventSystem::SendEvent(GameEvent::PatientMoveCurePos,
                            {engine::Value(department), engine::Value(data->UseCureDeviceIndex())});
}

// The desk the patient stands at wins over its own illness: a patient with the Frog department
// whose current point is a Poor desk is sent to a Poor device. Its own department counts only
// without a current point, and without data the result is Unkown.
DepartmentType PatientAI::CureDepartment() const {
    const Patient* self = patient.Get();
    const ::PatientData* data = self ? self->PatientData() : nullptr;
    if (!data) return DepartmentType::Unkown;
    const RoleEventBehaviour* current = data->GetCurrent();
    return current ? current->GetDepartmentType() : data->PatientDepartmentType();
}

// Target and distance are written before the switch, because the walk starts from them. The moving
// state is one object shared by all walks, so the distance is passed each time, including the
// default of -1; otherwise a walk to a device would leave its 0.3 behind for the next point.
// Without a moving state the patient stays in its current state.
void PatientAI::ChangeMoving(RoleEventBehaviour* point, float arriveDistance) {
    Patient_MovingState* moving = rootState ? rootState->GetState<Patient_MovingState>() : nullptr;
    if (!moving) return;
    moving->SetMovingEventBehaviour(point).SetArriveDistance(arriveDistance);
    rootState->ChangeState<Patient_MovingState>();
}

void PatientAI::ChangeMoving(const engine::Vector3& target, const engine::Vector3& orientation) {
    Patient_MovingState* moving = rootState ? rootState->GetState<Patient_MovingState>() : nullptr;
    if (!moving) return;
    // The point is cleared explicitly, since the shared moving state may still hold the one from
    // an earlier walk.
    moving->SetMovingEventBehaviour(nullptr).SetMoveTarget(target).SetMoveOrientation(orientation);
    rootState->ChangeState<Patient_MovingState>();
}

Patient* PatientAI::GetPatient() const {
    return patient.Get();
}

PatientAnimator* PatientAI::GetPatientAnimator() const {
    return patientAnimator.Get();
}

PatientNavMeshAgent* PatientAI::GetPatientNavMeshAgent() const {
    return patientNavMeshAgent.Get();
}
