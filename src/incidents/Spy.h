#pragma once
// The rival hospital's spy. Its tricks come with the incidents.

#include <cstdint>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"

class Spy : public RoleBase {
  public:
    void Init(int32_t roleID, int32_t configID) override {
        RoleBase::Init(roleID, configID);
        if (::RoleData* data = GetRoleData()) data->RoleType(::RoleType::Spy);
    }
};
