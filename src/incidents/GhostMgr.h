#pragma once
// The ghosts in the hospital and the handymen chasing them. Haunting comes with the incidents;
// until then no ghost is kept.

#include "core/Singleton.h"

class RoleBase;

class GhostMgr : public Strake::Common::Singleton<GhostMgr> {
  public:
    void Init() override {}
    void AddGhost(RoleBase*) {}
    // A character that is not a ghost removes nothing.
    void RemoGhost(RoleBase*) {}
    void Clear() {}

    // neutral until built
    bool IsNoCleanerCaughtGhost() const { return false; }
};
