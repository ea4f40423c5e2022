/*
 * Steers a cure doctor between thinking, walking, seated work and curing, and finds the seat that
 * goes with its device. The department comes from the data and the device index from the doctor,
 * and the two together select the seat. The seated state and the cure state both count as work,
 * which decides who answers CallWork and StartCure.
 */
#include "staff/CureDoctorAI.h"

#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "characters/StateDebug.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/CureDoctor.h"
#include "staff/CureDoctor_CureState.h"
#include "staff/CureDoctor_MovingState.h"
#include "staff/CureDoctor_ThinkState.h"
#include "staff/CureDoctor_WorkingState.h"
#include "staff/NurseData.h"

void CureDoctorAI::Init(RoleBase* role) {
    DoctorAI::Init(role);
    if (!gameObject().GetComponent<StateDebug>()) gameObject().AddComponent<StateDebug>();
    // A role of another class leaves the reference empty, and GetWorkEventBehaviour then finds no
    // seat.
    cureDoctor = engine::Ref<CureDoctor>(dynamic_cast<CureDoctor*>(role));
}

void CureDoctorAI::StateInit() {
    rootState->AddState(std::make_unique<CureDoctor_MovingState>(*this))
        .AddState(std::make_unique<CureDoctor_ThinkState>(*this))
        .AddState(std::make_unique<CureDoctor_WorkingState>(*this))
        .AddState(std::make_unique<CureDoctor_CureState>(*this));
    AddCommonStates();
}

void CureDoctorAI::CallWork() {
    // A call to work goes through thinking, not straight to the seat. A doctor who is seated or
    // curing is left alone, so the call cannot break off a treatment.
    if (!IsWorking() && IsCanWork()) ChangeThink();
}

bool CureDoctorAI::IsWorking() const {
    return IsCurrentState<CureDoctor_WorkingState>() || IsCurrentState<CureDoctor_CureState>();
}

RoleEventBehaviour* CureDoctorAI::GetWorkEventBehaviour() const {
    const NurseData* data = GetNurseData();
    const CureDoctor* self = cureDoctor.Get();
    const GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!data || !self || !points) return nullptr;
    return points->GetDepartmentCureDoctorEvent(data->BelongDepartmentType(), self->CureDeviceIndex());
}

void CureDoctorAI::ChangeWorking() {
    // Compares with the seated state only, not with IsWorking: a doctor in the cure state must
    // still get through, since this is how a cure ends.
    if (!IsCurrentState<CureDoctor_WorkingState>()) rootState->ChangeState<CureDoctor_WorkingState>();
}

void CureDoctorAI::ChangeThink() {
    if (!IsThinkState()) rootState->ChangeState<CureDoctor_ThinkState>();
}

bool CureDoctorAI::IsThinkState() const {
    return IsCurrentState<CureDoctor_ThinkState>();
}

void CureDoctorAI::StartCure() {
    if (IsWorking()) rootState->ChangeState<CureDoctor_CureState>();
}

void CureDoctorAI::ClickRole() {
    if (IsOnTappableBreak() || IsCurrentState<CureDoctor_MovingState>())
        rootState->ChangeState<Role_ClickRoleState>();
}

bool CureDoctorAI::IsCanScary() const {
    return IsOnScaryBreak() || IsCurrentState<CureDoctor_MovingState>();
}

CureDoctor* CureDoctorAI::GetDoctor() const {
    return cureDoctor.Get();
}
