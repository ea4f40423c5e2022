#include "hospital/PowerUpMgr.h"

float PowerUpMgr::GetDepartmentPowerUp(DepartmentType department, PowerUpType type) const {
    const auto* totals = departmentPowerUps.Find(department);
    const float* total = totals ? totals->Find(type) : nullptr;
    return total ? *total : 0.0f;
}
