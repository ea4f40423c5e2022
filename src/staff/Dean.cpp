/*
 * Puts the dean together from his own brain and data, makes him known to StaffScoldedMgr, and
 * leaves the question of whether he may scold to the brain.
 */
#include "staff/Dean.h"

#include "staff/DeanAI.h"
#include "staff/DeanData.h"
#include "staff/StaffScoldedMgr.h"

void Dean::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    DeanAI* ai = obj.GetComponent<DeanAI>();
    if (!ai) ai = &obj.AddComponent<DeanAI>();
    deanai = engine::Ref<DeanAI>(ai);
    ::DeanData* data = obj.GetComponent<::DeanData>();
    if (!data) data = &obj.AddComponent<::DeanData>();
    deanData = engine::Ref<::DeanData>(data);
    Nurse::RegisterComponent();
}

void Dean::Init(int32_t roleID, int32_t configID, DepartmentType departmentType) {
    Nurse::Init(roleID, configID, departmentType);
    // Comes after the base set-up, so the manager is handed a dean who already has his IDs and
    // department.
    StaffScoldedMgr::GetInstance().SetDean(this);
}

bool Dean::IsCanStaffScolded() const {
    const DeanAI* ai = deanai.Get();
    // Without a brain the answer is no.
    return ai && ai->IsCanStaffScolded();
}

::DeanData* Dean::DeanData() const {
    return deanData.Get();
}

DeanAI* Dean::DeanAi() const {
    return deanai.Get();
}
