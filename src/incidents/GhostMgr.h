#pragma once
// The ghosts in the hospital, each with the handyman hunting it (none while it is free), in the
// order they rose. A ghost is added when it rises and removed when it is recycled; handymen are
// matched by role id, so a handyman's pooled object in a later life is somebody else.

#include <cstdint>

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

class Cleaner;
class Ghost;
class RoleBase;

class GhostMgr : public Strake::Common::Singleton<GhostMgr> {
  public:
    static constexpr int32_t NoCleaner = -1;

    struct GhostEntry {
        engine::Ref<::Ghost> ghost;
        int32_t cleanerId = NoCleaner;
    };
    // By the ghost's role id, which no other ghost holds while it is listed.
    using GhostDictionary = engine::Dictionary<int32_t, GhostEntry>;

    void Init() override {}
    void AddGhost(Ghost* ghost);
    // A character that is not a listed ghost removes nothing.
    void RemoGhost(RoleBase* role);
    bool IsNoCleanerCaughtGhost() const;
    // The ghost already his, else the first free one made his; none when no ghost is free.
    Ghost* GetNoCleanerCaughtGhost(const Cleaner* cleaner);
    Ghost* GetCleanerCaughtGhost(const Cleaner* cleaner) const;
    // The first ghost he hunts becomes free; it stays listed.
    void CleanerCancelCaughtGhost(const Cleaner* cleaner);
    bool GhostActive(const Cleaner* cleaner) const;
    void Clear() { ghostDictionary.Clear(); }

    int32_t GhostCount() const { return static_cast<int32_t>(ghostDictionary.Count()); }
    const GhostDictionary& Ghosts() const { return ghostDictionary; }

  private:
    GhostEntry* EntryOf(const Cleaner* cleaner);
    const GhostEntry* EntryOf(const Cleaner* cleaner) const;

    GhostDictionary ghostDictionary;
};
