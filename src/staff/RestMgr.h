#pragma once
// The lounge where staff rest. Resting comes with the lounge; until then the points handed over
// are not kept and nobody is let in.

#include "core/Singleton.h"

class RoleEventBehaviour;

class RestMgr : public Strake::Common::Singleton<RestMgr> {
  public:
    void Init() override {}

    void AddRoleEventBehaviour(RoleEventBehaviour&) {}

    // neutral until built
    // The lounge is open and has room for one more guest.
    bool IsCanRest() const { return false; }
};
