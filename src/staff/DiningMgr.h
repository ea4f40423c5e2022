#pragma once
// The restaurant: its cooks' and waiters' spots and its guests' seats. Dining comes with the
// staff; until then the points handed over are not kept.

#include "core/Singleton.h"

class RoleEventBehaviour;

class DiningMgr : public Strake::Common::Singleton<DiningMgr> {
  public:
    void Init() override {}

    void AddRoleEventBehaviour(RoleEventBehaviour&) {}
    void EventBehaviourSort() {}
    // The scene's points go with the scene; the manager outlives it.
    void Cleaner() {}
};
