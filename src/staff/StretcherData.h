#pragma once
// The stretcher's data: its route (a pick-up point, the patient's emergency bed, a pick-up point,
// the stretcher parking) and the patient on it, none once laid down.

#include <cstdint>

#include "characters/RoleData.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class Patient;

class StretcherData : public RoleData {
  public:
    // Role type Stretcher; the route claims the bed of the patient set before, so the patient is
    // kept, not cleared. Without a free bed the route holds none.
    void Init(int32_t configID, RoleBase* role) override;

    engine::Ref<Patient> patient;
    engine::ObjectLife patientLife;
};
