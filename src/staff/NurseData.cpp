/*
 * Fills a staff member's data from its table row and draws a stamina that includes the lounge's
 * bonus.
 */
#include "staff/NurseData.h"

#include <cmath>

#include "core/CSUtils.h"
#include "hospital/PowerUpMgr.h"

void NurseData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    staffCell = Config::StaffConfig::getInstace().getCell(configID);
    // Without a row, kind and sex stay as the base Init left them.
    if (staffCell) {
        roleType = static_cast<::RoleType>(staffCell->roletype());
        roleSex = static_cast<::RoleSex>(staffCell->sexType());
    }
    isHaveFood = false;
    ResetPhysical();
    nurseWorkbenchIndex = -1;
}

void NurseData::ResetPhysical() {
    const float bonus =
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Lounge, PowerUpType::AddStaffPhysical);
    // A draw of 150 with a bonus of 12.3 gives 150 + 13 = 163.
    physical = CSUtils::RandomInt(100, 200) + static_cast<int32_t>(std::ceil(bonus));
}
