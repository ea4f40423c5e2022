#pragma once
// A piece of litter in the scene. Cleaning it up comes with the incidents.

#include "engine/scene/Component.h"

class RoleBase;

class TrashItem : public engine::Component {
  public:
    virtual void Click() {}

    // neutral until built
    // The sweeper who has taken this piece (none: free for any sweeper).
    void SetCleaner(RoleBase*) {}
};
