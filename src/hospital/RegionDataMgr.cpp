#include "hospital/RegionDataMgr.h"

#include "core/PlayerMgr.h"

bool RegionDataMgr::IsUnlock(int32_t regionID) const {
    const auto& regions = PlayerMgr::GetInstance().CurrentHospitalData().RegionDataDic;
    const RegionData* region = regions ? regions->Find(regionID) : nullptr;
    return region && region->IsUnLock;
}

Config::RegionConfig::CellPtr RegionDataMgr::GetRegionCell(int32_t regionID) const {
    const int32_t hospital = PlayerMgr::GetInstance().CurrentHospitalID();
    for (const auto& [key, cell] : Config::RegionConfig::getInstace().AllData)
        if (cell->hospital() == hospital && cell->region() == regionID) return cell;
    return nullptr;
}
