/*
 * Derives a hospital's state from the player's save and the hospital table.
 */
#include "core/HospitalMgr.h"

#include "core/PlayerMgr.h"
#include "data/HospitalDataConfig.h"
#include "hospital/DepartmentMgr.h"

int32_t HospitalMgr::GetHospitalState(int32_t hospitalId) const {
    // Ownership is tested first, so an owned hospital needs no table row.
    if (PlayerMgr::GetInstance().IsHaveHospitalData(hospitalId)) return kOwned;
    const auto row = Config::HospitalDataConfig::getInstace().getCell(hospitalId);
    if (!row) return kLocked;
    return DepartmentMgr::GetInstance().GetAllTpyesUnlockedDepartmentCount() >= row->unlock_clinic()
               ? kCanUnlock
               : kLocked;
}
