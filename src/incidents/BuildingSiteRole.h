#pragma once
// A member of an area's construction crew, standing at the building site it was made for. The
// building work comes with the areas.

#include <cstdint>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "engine/base/Ref.h"

template <RoleType Kind>
class BuildingSiteRole : public RoleBase {
  public:
    using RoleBase::Init;
    void Init(int32_t roleID, int32_t configID, int32_t region, RoleEventBehaviour* createEventBehaviour) {
        RoleBase::Init(roleID, configID);
        regionID = region;
        site = engine::Ref<RoleEventBehaviour>(createEventBehaviour);
        if (::RoleData* data = GetRoleData()) data->RoleType(Kind);
    }
    int32_t RegionID() const { return regionID; }
    RoleEventBehaviour* Site() const { return site.Get(); }

  private:
    int32_t regionID = 0;
    engine::Ref<RoleEventBehaviour> site;
};
