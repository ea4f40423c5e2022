#pragma once
// The saved records of the hospital areas.

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "data/RegionConfig.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"

class RegionDataMgr : public Strake::Common::Singleton<RegionDataMgr> {
  public:
    void Init() override {}

    void InitRegionData() {}
    // The area's saved record says it is open.
    bool IsUnlock(int32_t regionID) const;
    // Files a department under its area; the department data manager does so for every row at start-up.
    void AddRegionDepartmentType(int32_t regionID, DepartmentType departmentType) {
        regionDepartmentTypes[regionID].push_back(departmentType);
    }
    void Clear() { regionDepartmentTypes.Clear(); }

    engine::Dictionary<int32_t, std::vector<DepartmentType>> regionDepartmentTypes;

    // neutral until built
    // The current hospital's row of the area; none without one.
    Config::RegionConfig::CellPtr GetRegionCell(int32_t regionID) const;
    // The departments filed under the area, in filing order; empty for an area without any.
    std::vector<DepartmentType> GetRegionDepartmentTypes(int32_t regionID) const {
        const auto* types = regionDepartmentTypes.Find(regionID);
        return types ? *types : std::vector<DepartmentType>{};
    }
};
