#include "staff/CureDoctor.h"

#include "characters/RoleData.h"

void CureDoctor::Init(int32_t roleID, int32_t configID, DepartmentType departmentType, int32_t deviceIndex) {
    RoleBase::Init(roleID, configID);
    staffType = 0;
    cureDeviceIndex = deviceIndex;
    if (::RoleData* data = GetRoleData()) {
        data->BelongDepartmentType(departmentType);
        data->RoleType(::RoleType::CureDoctor);
    }
}
