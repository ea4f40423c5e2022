#include "staff/Nurse.h"

#include "characters/RoleData.h"
#include "data/tables/StaffConfig.h"

void Nurse::Init(int32_t roleID, int32_t configID, DepartmentType departmentType) {
    RoleBase::Init(roleID, configID);
    const auto row = Config::StaffConfig::getInstace().getCell(configID);
    staffType = row ? row->type() : 0;
    if (::RoleData* data = GetRoleData()) {
        data->BelongDepartmentType(departmentType);
        data->RoleType(row ? static_cast<::RoleType>(row->roletype()) : ::RoleType::Nurse);
        data->RoleSex(row ? static_cast<::RoleSex>(row->sexType()) : ::RoleSex::Null);
    }
}
