#include "patients/PatientAI.h"

#include "patients/Patient.h"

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
