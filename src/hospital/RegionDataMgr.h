#pragma once
// The saved records of the hospital areas of the current hospital: one per row of the area table,
// the free area open from the first start, and the build timers in absolute Unix seconds (a build
// ends at UnLockTime - SpeedUpTime, also while the game is closed).

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/RegionConfig.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"
#include "hospital/RegionData.h"

class RegionDataMgr : public Strake::Common::Singleton<RegionDataMgr> {
  public:
    void Init() override {}

    // Start-up: the records of every area of the current hospital, made where missing.
    void InitRegionData();
    void RegionCellInit();
    void UpdataUnlocedkRegionCount();
    int32_t GetUnlocedkRegionCount() const { return unlocedkRegionCount; }

    // The area's record says it is open; an area without a record is an error and closed.
    bool IsUnlock(int32_t regionID) const;
    // The area's row in the current hospital's table; none without one.
    Config::RegionConfig::CellPtr GetRegionCell(int32_t regionID) const;
    // The saved record; an area without one gets a fresh record that is not stored.
    RegionData& GetRegionData(int32_t regionID) const;
    bool HasRegionData(int32_t regionID) const { return FindRegionData(regionID) != nullptr; }

    // Stamps a fresh build (once per area) and raises StartUnlockRegion; a started build keeps
    // its times.
    void StartUnLockRegion(int32_t regionID);
    void SetUnLock(int32_t regionID);
    // The sign of second is not looked at: every speed-up shortens the build.
    void UnLockSpeedUp(int32_t regionID, int32_t second);

    // Files a department under its area; the department data manager does so for every row at start-up.
    void AddRegionDepartmentType(int32_t regionID, DepartmentType departmentType) {
        regionDepartmentTypes[regionID].push_back(departmentType);
    }
    // The departments filed under the area, in filing order; empty for an area without any.
    std::vector<DepartmentType> GetRegionDepartmentTypes(int32_t regionID) const {
        const auto* types = regionDepartmentTypes.Find(regionID);
        return types ? *types : std::vector<DepartmentType>{};
    }
    void Clear() {
        regionCellID.Clear();
        regionDepartmentTypes.Clear();
        unlocedkRegionCount = -1;
    }

    engine::Dictionary<int32_t, std::string> regionCellID;  // area number -> row key
    engine::Dictionary<int32_t, std::vector<DepartmentType>> regionDepartmentTypes;
    int32_t unlocedkRegionCount = -1;

  private:
    RegionData* FindRegionData(int32_t regionID) const;

    mutable RegionData m_unsavedRecord;
};
