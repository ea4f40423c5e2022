#pragma once
// The base of every character. Brains, movement and animation come with the characters.

#include <cstdint>

#include "characters/RoleData.h"
#include "engine/scene/Component.h"

class RoleEventBehaviour;

class RoleBase : public engine::Component {
  public:
    int32_t GetID() const { return id; }
    const ::RoleData& GetRoleData() const { return roleData; }
    ::RoleData& GetRoleData() { return roleData; }

    // A tap on the character goes to its brain: none yet.
    virtual void ClickRole() {}
    // A queue tells the character its place at the point (0 is served first): none yet.
    virtual void CallQueueIndex(RoleEventBehaviour* /*eventBehaviour*/, int32_t /*index*/) {}

  protected:
    int32_t id = 0;
    ::RoleData roleData;
};
