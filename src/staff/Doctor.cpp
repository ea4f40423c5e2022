/*
 * Puts the doctor's brain, data and walking agent on his game object and forwards calls to the
 * brain. RegisterComponent has to run first: until then the references are empty, CallWork and
 * Rest do nothing and the getters return null.
 */
#include "staff/Doctor.h"

#include "staff/DoctorAI.h"
#include "staff/DoctorData.h"
#include "staff/NurseNavMeshAgent.h"

void Doctor::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    // Each component is looked up before it is added, so calling this again on the same object
    // reuses them and makes no duplicates.
    DoctorAI* ai = obj.GetComponent<DoctorAI>();
    if (!ai) ai = &obj.AddComponent<DoctorAI>();
    ::DoctorData* data = obj.GetComponent<::DoctorData>();
    if (!data) data = &obj.AddComponent<::DoctorData>();
    ::NurseNavMeshAgent* agent = obj.GetComponent<::NurseNavMeshAgent>();
    if (!agent) agent = &obj.AddComponent<::NurseNavMeshAgent>();
    doctorAi = engine::Ref<DoctorAI>(ai);
    doctorData = engine::Ref<::DoctorData>(data);
    doctorNavMeshAgent = engine::Ref<::NurseNavMeshAgent>(agent);
    Nurse::RegisterComponent();
}

void Doctor::Init(int32_t roleID, int32_t configID, DepartmentType departmentType) {
    Nurse::Init(roleID, configID, departmentType);
}

void Doctor::CallWork(int32_t) {
    if (DoctorAI* ai = doctorAi.Get()) ai->CallWork();
}

void Doctor::Rest() {
    if (DoctorAI* ai = doctorAi.Get()) ai->Rest();
}

::DoctorData* Doctor::DoctorData() const {
    return doctorData.Get();
}

::NurseNavMeshAgent* Doctor::DoctorNavMeshAgent() const {
    return doctorNavMeshAgent.Get();
}

DoctorAI* Doctor::DoctorAi() const {
    return doctorAi.Get();
}
