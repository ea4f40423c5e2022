#include "patients/Patient.h"

#include "characters/RoleMgr.h"
#include "patients/PatientAI.h"
#include "staff/Doctor.h"

void PatientData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    roleType = ::RoleType::Patient;
    patientCell = Config::PatientConfig::getInstace().getCell(configID);
    belongDepartmentType =
        patientCell ? static_cast<DepartmentType>(patientCell->type()) : DepartmentType::Unkown;
    roleSex = patientCell ? static_cast<::RoleSex>(patientCell->sexType()) : ::RoleSex::Null;
    patientCarState = PatientCarState::Null;
    isGuideRole = false;
    isFirstGuideRole = false;
}

void Patient::Init(int32_t roleID, int32_t configID, PatientCarState state) {
    RoleBase::Init(roleID, configID);
    SetPatientCarState(state);
}

void Patient::RegisterComponent() {
    if (!patientData) {
        ::PatientData* found = gameObject().GetComponent<::PatientData>();
        patientData = engine::Ref<::PatientData>(found ? found : &gameObject().AddComponent<::PatientData>());
    }
    if (!roleData) roleData = engine::Ref<::RoleData>(patientData.Get());
    if (!roleAi) {
        PatientAI* found = gameObject().GetComponent<PatientAI>();
        roleAi = engine::Ref<RoleAI>(found ? found : &gameObject().AddComponent<PatientAI>());
    }
    RoleBase::RegisterComponent();
}

void Patient::SetPatientCarState(PatientCarState state) {
    if (::PatientData* data = patientData.Get()) data->SetPatientCarState(state);
}

void Patient::CopyPatient(Patient& other) {
    ::PatientData* data = patientData.Get();
    const ::PatientData* from = other.PatientData();
    if (!data || !from) return;
    data->BelongDepartmentType(from->PatientDepartmentType());
    data->SetPatientCarState(from->GetPatientCarState());
}

void Patient::SetGuidePatient() {
    if (::PatientData* data = patientData.Get()) data->IsGuideRole(true);
}

void Patient::SetFirstGuidePatient() {
    if (::PatientData* data = patientData.Get()) data->IsFirstGuideRole(true);
}

void Patient::HealingFinish() {}

void Patient::BigHeadCureFailed() {}

void Patient::RecoverPatientModel() {}

void Patient::StartCollisionMonitor() {}

void Patient::StopCollisionMonitor() {}

void Patient::RecycleCureDevice() {}

void Patient::ExitHospital() {}

void Patient::OnKill() {}

void Patient::OnCaught() {}

void Patient::StartStretcherPatientAI() {}

void Patient::AddPay(int32_t /*money*/) {}

MoneyData Patient::GetPayMoney() const {
    return MoneyData();
}

RoleBase* Patient::Doctor() const {
    const ::PatientData* data = patientData.Get();
    return data ? RoleMgr::GetInstance().GetDepartmentTypeDoctor(data->PatientDepartmentType()) : nullptr;
}

RoleBase* Patient::Nurse() const {
    return nullptr;
}

PatientNavMeshAgent* Patient::GetPatientNavMeshAgent() const {
    return nullptr;
}

void Patient::GetOnCar() {}

void Patient::GetDownCar() {}
