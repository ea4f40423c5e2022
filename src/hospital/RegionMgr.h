#pragma once
// The scene side of the hospital areas: their states, lock markers and build timers. The areas
// come with the hospital structure; until then the scene places none.

#include <cstdint>

#include "core/Singleton.h"

class RegionLock;

class RegionMgr : public Strake::Common::Singleton<RegionMgr> {
  public:
    void Init() override {}

    void InitRegionState() {}
    // The areas placed in the scene.
    int32_t GetRegionCount() const { return 0; }
    // A RegionState value; Lock for every area for now.
    int32_t GetRegionState(int32_t) const { return 0; }
    void ShowRegionClickPopup(RegionLock&) {}
    void Clear() {}
};
