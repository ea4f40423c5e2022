#pragma once
// A dead patient's ghost, haunting the area it appeared in. Haunting and being caught come with the
// incidents.

#include <cstdint>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"

class Ghost : public RoleBase {
  public:
    using RoleBase::Init;
    void Init(int32_t roleID, int32_t configID, int32_t region) {
        RoleBase::Init(roleID, configID);
        regionID = region;
        if (::RoleData* data = GetRoleData()) data->RoleType(::RoleType::Ghost);
    }
    int32_t RegionID() const { return regionID; }

  private:
    int32_t regionID = 0;
};
