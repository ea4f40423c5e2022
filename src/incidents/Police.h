#pragma once
// The policeman who comes by car to arrest a fighter. The arrest comes with the incidents.

#include <cstdint>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"

class Police : public RoleBase {
  public:
    void Init(int32_t roleID, int32_t configID) override {
        RoleBase::Init(roleID, configID);
        if (::RoleData* data = GetRoleData()) data->RoleType(::RoleType::Police);
    }
};
