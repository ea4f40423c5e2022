#pragma once
// The pharmacy's medicine shelves, handed out in rotation so that several pharmacy nurses spread
// over them.

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Ref.h"

class RoleEventBehaviour;

class FindMedicineMgr : public Strake::Common::Singleton<FindMedicineMgr> {
  public:
    void Init() override {}

    void AddRoleEventBehaviour(RoleEventBehaviour& point);
    // The next usable shelf from the cursor on; the last one looked at when none is usable; none
    // without shelves.
    RoleEventBehaviour* GetFindMedicine();

    std::vector<engine::Ref<RoleEventBehaviour>> findMedicineBehaviours;
    int32_t index = 0;
};
