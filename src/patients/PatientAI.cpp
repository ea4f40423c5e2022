#include "patients/PatientAI.h"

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
#include "patients/Patient.h"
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

void PatientAI::Init(RoleBase* role) {
    RoleAI::Init(role);
}

void PatientAI::StateInit() {}

void PatientAI::StartAI() {}

void PatientAI::StartPatientAI() {}

void PatientAI::StartStretcherPatientAI() {}

void PatientAI::StretcherPatientAI() {}

bool PatientAI::IsChangeIdleDepartmentType(DepartmentType /*departmentType*/) {
    return false;
}

void PatientAI::CallQueueIndex(RoleEventBehaviour* /*roleEventBehaviour*/, int32_t /*index*/) {}

void PatientAI::ClickRole() {}

bool PatientAI::IsCanScary() const {
    return false;
}

bool PatientAI::IsCanKilled() const {
    return false;
}

bool PatientAI::IsCanPersuade() const {
    return false;
}

bool PatientAI::IsPersuadeState() const {
    return false;
}

void PatientAI::ChangePersuade(RoleBase* /*spy*/) {}

void PatientAI::ChangeThink() {}

bool PatientAI::IsThinkState() const {
    return false;
}

void PatientAI::OnKill(bool /*isPlayAni*/) {}

void PatientAI::OnCaught() {}

bool PatientAI::GreaterMaxIdleQueue(RoleEventBehaviour* /*point*/) {
    return false;
}

void PatientAI::TryGoIdleDepartment() {}

void PatientAI::GotoCure() {}

void PatientAI::SendCureEvent() {}

void PatientAI::ChangeMoving(RoleEventBehaviour* /*point*/, float /*arriveDistance*/) {}

void PatientAI::ChangeMoving(const engine::Vector3& /*target*/, const engine::Vector3& /*orientation*/) {}

Patient* PatientAI::GetPatient() const {
    return dynamic_cast<Patient*>(GetRole());
}

PatientAnimator* PatientAI::GetPatientAnimator() const {
    return nullptr;
}

PatientNavMeshAgent* PatientAI::GetPatientNavMeshAgent() const {
    return nullptr;
}
