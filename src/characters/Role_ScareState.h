#pragma once
// A character frightened by a ghost. The brains that may be scared register it; its flight and
// the ghost's part come with the shared behaviour states.

#include "characters/RoleBase.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class Role_ScareState : public StateBase {
  public:
    void SetGhost(RoleBase* role) { ghost = engine::Ref<RoleBase>(role); }
    RoleBase* Ghost() const { return ghost.Get(); }

  protected:
    engine::Ref<RoleBase> ghost;
};
