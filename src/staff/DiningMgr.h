#pragma once
// The restaurant: its cooks' and waiters' spots and its guests' seats. Dining comes with the
// staff; until then the points handed over are not kept.

#include <cstdint>
#include "hospital/SceneEventType.h"

#include "core/Singleton.h"

class RoleEventBehaviour;

class DiningMgr : public Strake::Common::Singleton<DiningMgr> {
  public:
    void Init() override {}

    void AddRoleEventBehaviour(RoleEventBehaviour&) {}
    void EventBehaviourSort() {}
    // The scene's points go with the scene; the manager outlives it.
    void Cleaner() {}

    // neutral until built
    // The restaurant's point of that kind for a staff post.
    RoleEventBehaviour* GetEventBehaviours(SceneEventType, int32_t) const { return nullptr; }
};
