/*
 * Moves a patient through a pharmacy visit as steps of a nested state machine: find a counter or
 * wait in line, wait for the nurse if she is away, ask for medicine, finish. The outer
 * Patient_PharmacyState starts the visit, passes on line calls and closes the stay. Buying talks
 * to the counter through two events, BuyMedicine out and GiveMedicine back, matched by the
 * counter's index. The finish step calls back into the outer state, which releases the counter and
 * sends the patient on.
 */
#include "patients/Patient_PharmacyState.h"

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/PatientAI.h"
#include "patients/PatientData.h"
#include "staff/Nurse.h"

// ---- Patient_PharmacyState ---------------------------------------------------------------------

Patient_PharmacyState::Patient_PharmacyState(PatientAI& ai) : Patient_InHospitalState(ai, false) {
    auto find = std::make_unique<Patient_Pharmacy_FindState>(ai);
    // Takes a plain reference before the pointer is moved; the move leaves the object where it is,
    // so the reference stays good while the machine owns the step.
    SetFindState(*find);
    rootInHospitalState->AddState(std::move(find));
    rootInHospitalState->AddState(std::make_unique<Patient_Pharmacy_BuyState>(ai));
    rootInHospitalState->AddState(std::make_unique<Patient_Pharmacy_WaitState>(ai));
    rootInHospitalState->AddState(std::make_unique<Patient_Pharmacy_WaitNurseState>(ai));
    rootInHospitalState->AddState(
        std::make_unique<Patient_Pharmacy_FinishState>(ai, [this] { PatientCureFinish(); }));
}

Nurse* Patient_PharmacyState::CounterNurse(const RoleEventBehaviour& counter) {
    return RoleMgr::GetInstance().GetDepartmentTypeNurse(DepartmentType::Pharmacy, counter.Index());
}

void Patient_PharmacyState::ChangeFind() {
    StartVisit<Patient_Pharmacy_FindState>();
}

void Patient_PharmacyState::CallQueueIndex() {
    if (!tool.IsCurrent()) return;
    // A line call concerns a patient in the wait step, which then looks for a counter again; in
    // the other steps it is ignored here.
    if (rootInHospitalState->IsCurrentState<Patient_Pharmacy_WaitState>())
        rootInHospitalState->GetState<Patient_Pharmacy_WaitState>()->ChangeFind();
}

void Patient_PharmacyState::PatientCureFinish() {
    if (!tool.IsCurrent()) return;
    RoleBase* role = tool.Role();
    RoleEventBehaviour* counter = HeldSpot();
    LeaveDesk(*role);
    ReleaseSpot(counter);
    // Comes before WalkOn, so what it adds is in the patient's data when the patient moves on.
    if (auto* data = dynamic_cast<PatientData*>(role->GetRoleData())) data->AddWardOrRecovery(true);
    WalkOn();
}

// ---- finding a counter, waiting for one --------------------------------------------------------

void Patient_Pharmacy_FindState::ChangeWaitState() {
    ChangeState<Patient_Pharmacy_WaitState>();
}

// Ignores a walk cut short, a visit already left and a counter that is gone. Otherwise a working
// nurse leads straight to buying, a missing or absent one to the waiting step.
void Patient_Pharmacy_FindState::MoveCureFinish(bool finish) {
    RoleEventBehaviour* counter = gotoCureEventBehaviour.Get();
    if (!finish || !tool.IsCurrent() || !counter) return;
    const Nurse* nurse = Patient_PharmacyState::CounterNurse(*counter);
    if (nurse && nurse->IsWorking())
        ChangeCureState();
    else
        ChangeWaitNurse();
}

void Patient_Pharmacy_FindState::ChangeWaitNurse() {
    if (!fsmState) return;
    // Set before the change, since the waiting step's Enter looks up the nurse from this counter.
    fsmState->GetState<Patient_Pharmacy_WaitNurseState>()->SetGotoCureEventBehaviour(
        gotoCureEventBehaviour.Get());
    ChangeState<Patient_Pharmacy_WaitNurseState>();
}

void Patient_Pharmacy_FindState::ChangeCureState() {
    ChangeState<Patient_Pharmacy_BuyState>();
}

void Patient_Pharmacy_WaitState::ChangeFind() {
    ChangeState<Patient_Pharmacy_FindState>();
}

// ---- waiting for the counter's nurse -----------------------------------------------------------

Patient_Pharmacy_WaitNurseState::Patient_Pharmacy_WaitNurseState(PatientAI& ai)
    : tool(*this, ai), patientAi(&ai) {}

Patient_Pharmacy_WaitNurseState& Patient_Pharmacy_WaitNurseState::SetGotoCureEventBehaviour(
    RoleEventBehaviour* point) {
    gotoCureEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    return *this;
}

void Patient_Pharmacy_WaitNurseState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    if (!IsStepOfCurrentStay(*patientAi, fsmState)) return;
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    RoleEventBehaviour* counter = gotoCureEventBehaviour.Get();
    nurse = engine::Ref<Nurse>(counter ? Patient_PharmacyState::CounterNurse(*counter) : nullptr);
    iDisposable.Dispose();
    // A nurse back 0.2 s after one check is noticed 0.3 s later, at the next.
    iDisposable = tool.Every(NursePollPeriod, [this] {
        // A nurse hired while the patient waits serves it too.
        if (!nurse)
            if (RoleEventBehaviour* at = gotoCureEventBehaviour.Get())
                nurse = engine::Ref<Nurse>(Patient_PharmacyState::CounterNurse(*at));
        if (!nurse || !nurse->IsWorking()) return;
        iDisposable.Dispose();
        ChangeState<Patient_Pharmacy_BuyState>();
    });
}

void Patient_Pharmacy_WaitNurseState::Exit() {
    tool.NewVisit();
    iDisposable.Dispose();
    StateBase::Exit();
}

// ---- buying ------------------------------------------------------------------------------------

Patient_Pharmacy_BuyState::Patient_Pharmacy_BuyState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_Pharmacy_BuyState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!role || !points || !IsStepOfCurrentStay(*patientAi, fsmState)) return;
    buyEventBehaviour =
        engine::Ref<RoleEventBehaviour>(points->GetDepartmentCure(DepartmentType::Pharmacy, *role));
    // Listening starts before BuyMedicine goes out, so an answer sent during that event is not
    // missed. The counter is stored earlier still, because the answer is compared with it.
    tool.Listen(GameEvent::GiveMedicine, [this](const QEventSystem::Args& args) { OnGiveMedicine(args); });
    QEventSystem::SendEvent(GameEvent::BuyMedicine,
                            {engine::Value(buyEventBehaviour ? buyEventBehaviour->Index() : -1)});
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
}

void Patient_Pharmacy_BuyState::Exit() {
    tool.NewVisit();
    tool.Unlisten(GameEvent::GiveMedicine);
    StateBase::Exit();
}

// Buying patients share the event, so the first argument picks the counter: a patient at index 2
// ignores an answer for index 1. The empty and type checks must come before the value is read.
void Patient_Pharmacy_BuyState::OnGiveMedicine(const QEventSystem::Args& args) {
    const RoleEventBehaviour* counter = buyEventBehaviour.Get();
    if (!tool.IsCurrent() || !counter || args.empty() || !args[0].IsInt() ||
        args[0].AsInt() != counter->Index())
        return;
    // The medicine appears and the finish step follows when this animation ends, not when the
    // event arrives.
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Wash, tool.IfCurrent([this] {
        if (RoleBase* role = tool.Role()) role->ShowMedicineObj(true);
        ChangeState<Patient_Pharmacy_FinishState>();
    }));
}

// ---- paying ------------------------------------------------------------------------------------

Patient_Pharmacy_FinishState::Patient_Pharmacy_FinishState(PatientAI& ai,
                                                           std::function<void()> finishCallBack)
    : patientAi(&ai), FinshCallBack(std::move(finishCallBack)) {}

void Patient_Pharmacy_FinishState::Enter() {
    StateBase::Enter();
    if (!IsStepOfCurrentStay(*patientAi, fsmState)) return;
    RoleBase* role = patientAi->GetRole();
    // The callback is PatientCureFinish: the counter is released and the patient sent on before
    // the coin is thrown, with the role fetched beforehand.
    if (FinshCallBack) FinshCallBack();
    if (role) ThrowStayCoin(*role, DepartmentType::Pharmacy);
}
