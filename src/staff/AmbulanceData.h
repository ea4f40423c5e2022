#pragma once
// The ambulance's data: its route (an emergency parking place, then a car recycle point) and the
// stretcher it carries.

#include <cstdint>

#include "characters/RoleData.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class Stretcher;

class AmbulanceData : public RoleData {
  public:
    // Role type Ambulance; the route is drawn anew and no stretcher is carried yet.
    void Init(int32_t configID, RoleBase* role) override;

    engine::Ref<Stretcher> stretcher;
    // The life the stretcher was handed over in: a recycled one back in its pool still resolves.
    engine::ObjectLife stretcherLife;
};
