#pragma once
// The pharmacy nurse's medicine shelves. The shelves come with the staff; until then the points
// handed over are not kept.

#include "core/Singleton.h"

class RoleEventBehaviour;

class FindMedicineMgr : public Strake::Common::Singleton<FindMedicineMgr> {
  public:
    void Init() override {}

    void AddRoleEventBehaviour(RoleEventBehaviour&) {}
};
