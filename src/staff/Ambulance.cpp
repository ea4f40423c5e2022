#include "staff/Ambulance.h"

#include "characters/RoleData.h"
#include "patients/Patient.h"
#include "staff/Stretcher.h"

void Ambulance::Init(int32_t roleID, int32_t configID) {
    RoleBase::Init(roleID, configID);
    stretcher = nullptr;
    if (::RoleData* data = GetRoleData()) data->RoleType(::RoleType::Ambulance);
}

void Ambulance::SetStretcher(Stretcher* s) {
    stretcher = engine::Ref<Stretcher>(s);
}

Stretcher* Ambulance::GetStretcher() const {
    return stretcher.Get();
}

void Stretcher::Init(int32_t roleID, int32_t configID, Patient* carried) {
    RoleBase::Init(roleID, configID);
    patient = engine::Ref<Patient>(carried);
    if (::RoleData* data = GetRoleData()) data->RoleType(::RoleType::Stretcher);
}

Patient* Stretcher::GetPatient() const {
    return patient.Get();
}
