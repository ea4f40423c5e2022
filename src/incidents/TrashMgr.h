#pragma once
// The litter lying about the hospital. Dropping and recycling litter comes with the incidents.

#include <cstdint>

#include "core/Singleton.h"

class RoleBase;
class RoleEventBehaviour;
class TrashItem;

class TrashMgr : public Strake::Common::Singleton<TrashMgr> {
  public:
    void Init() override {}

    int32_t GetTrashCount() const { return trashCount; }
    void Clear() { trashCount = 0; }

    // The pieces of litter lying about.
    int32_t trashCount = 0;

    // neutral until built
    // Drops litter at the point (with no character: at the point itself); none when the point
    // already holds litter.
    TrashItem* DropTrash(RoleBase*, RoleEventBehaviour&) { return nullptr; }
    // The litter roll of a character: the free litter spot it goes to drop litter at, or none.
    RoleEventBehaviour* RandomDropTrash(RoleBase*) { return nullptr; }
    // The litter lying on the spot, or none.
    TrashItem* GetTrashItem(RoleEventBehaviour*) const { return nullptr; }
    // The spot of the first piece no sweeper has taken, or none.
    RoleEventBehaviour* GetNoCleanerTrashRoleEventBehaviour() const { return nullptr; }
    // The pieces no sweeper has taken.
    int32_t GetNoCleanerTrashCount() const { return 0; }
};
