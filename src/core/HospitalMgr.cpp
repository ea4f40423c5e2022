#include "core/HospitalMgr.h"

#include "core/OpenCalls.h"
#include "core/PlayerMgr.h"
#include "data/HospitalDataConfig.h"

int32_t HospitalMgr::GetHospitalState(int32_t hospitalId) const {
    if (PlayerMgr::GetInstance().IsHaveHospitalData(hospitalId)) return kOwned;
    const auto row = Config::HospitalDataConfig::getInstace().getCell(hospitalId);
    if (!row) return kLocked;
    return OpenCalls::GetAllTpyesUnlockedDepartmentCount() >= row->unlock_clinic() ? kCanUnlock : kLocked;
}
