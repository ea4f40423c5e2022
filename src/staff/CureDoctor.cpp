/*
 * Builds a doctor bound to one treatment device. RegisterComponent attaches the brain, the data
 * and the agent, Init writes the department and device into that data, and StartCure is passed on
 * to the brain.
 */
#include "staff/CureDoctor.h"

#include "characters/RoleData.h"
#include "staff/CureDoctorAI.h"
#include "staff/DoctorData.h"
#include "staff/NurseNavMeshAgent.h"

void CureDoctor::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    // Parts already on the object are reused, so registering again adds no duplicates.
    CureDoctorAI* ai = obj.GetComponent<CureDoctorAI>();
    if (!ai) ai = &obj.AddComponent<CureDoctorAI>();
    if (!obj.GetComponent<::DoctorData>()) obj.AddComponent<::DoctorData>();
    if (!obj.GetComponent<::NurseNavMeshAgent>()) obj.AddComponent<::NurseNavMeshAgent>();
    CureDoctorAi = engine::Ref<CureDoctorAI>(ai);
    Doctor::RegisterComponent();
}

void CureDoctor::Init(int32_t roleID, int32_t configID, DepartmentType departmentType, int32_t deviceIndex) {
    // Goes straight to RoleBase, past Doctor's own Init, so the staff type and department are set
    // by hand here.
    RoleBase::Init(roleID, configID);
    staffType = 0;
    if (::DoctorData* data = DoctorData()) {
        data->BelongDepartmentType(departmentType);
        data->CureDeviceIndex(deviceIndex);
    }
}

int32_t CureDoctor::CureDeviceIndex() const {
    const ::DoctorData* data = DoctorData();
    return data ? data->CureDeviceIndex() : -1;
}

void CureDoctor::StartCure() {
    if (CureDoctorAI* ai = CureDoctorAi.Get()) ai->StartCure();
}
