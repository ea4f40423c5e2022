#pragma once
// The lounge where staff rest. Resting comes with the staff; until then the points handed over
// are not kept.

#include "core/Singleton.h"

class RoleEventBehaviour;

class RestMgr : public Strake::Common::Singleton<RestMgr> {
  public:
    void Init() override {}

    void AddRoleEventBehaviour(RoleEventBehaviour&) {}
};
