#pragma once
// The grim reaper, appearing in one area. Its hunt comes with the incidents.

#include <cstdint>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"

class Death : public RoleBase {
  public:
    using RoleBase::Init;
    void Init(int32_t roleID, int32_t configID, int32_t region) {
        RoleBase::Init(roleID, configID);
        regionID = region;
        if (::RoleData* data = GetRoleData()) data->RoleType(::RoleType::Death);
    }
    int32_t RegionID() const { return regionID; }

  private:
    int32_t regionID = 0;
};
