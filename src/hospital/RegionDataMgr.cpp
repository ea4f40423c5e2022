#include "hospital/RegionDataMgr.h"

#include "core/PlayerMgr.h"

bool RegionDataMgr::IsUnlock(int32_t regionID) const {
    const auto& regions = PlayerMgr::GetInstance().CurrentHospitalData().RegionDataDic;
    const RegionData* region = regions ? regions->Find(regionID) : nullptr;
    return region && region->IsUnLock;
}
