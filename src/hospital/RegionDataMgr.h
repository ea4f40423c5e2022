#pragma once
// The saved records of the hospital areas.

#include <cstdint>

#include "core/Singleton.h"

class RegionDataMgr : public Strake::Common::Singleton<RegionDataMgr> {
  public:
    void Init() override {}

    void InitRegionData() {}
    // The area's saved record says it is open.
    bool IsUnlock(int32_t regionID) const;
};
