#include "hospital/DepartmentTransformMono.h"

#include "hospital/DepartmentMgr.h"

void DepartmentTransformMono::Awake() {
    if (MDepartmentType != DepartmentType::Unkown) DepartmentMgr::GetInstance().AddDepartmentMono(*this);
}
