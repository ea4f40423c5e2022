#pragma once
// The award car that parks after cures and pays when tapped. It has no row. Parking and the
// reward come with the incidents.

#include <cstdint>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"

class AwardCar : public RoleBase {
  public:
    using RoleBase::Init;
    void Init(int32_t roleID) {
        RoleBase::Init(roleID, 0);
        if (::RoleData* data = GetRoleData()) data->RoleType(::RoleType::AwardCar);
    }
};
