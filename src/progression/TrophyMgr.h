#pragma once
// The trophies: counts kept in the save record under "<type>_<department>". Announcing a count
// and its accomplishments, and the collectable rewards, come with the progression rewards.

#include <cstdint>

#include "core/Singleton.h"
#include "progression/TrophyType.h"

class TrophyMgr : public Strake::Common::Singleton<TrophyMgr> {
  public:
    void Init() override {}

    void AddTrophyCount(TrophyType type, int32_t department, int32_t count);
    // The trophies whose reward can be collected now.
    int32_t GetAvailableItemCount() const { return availableItemCount; }

    int32_t availableItemCount = 0;
};
