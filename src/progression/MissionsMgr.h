#pragma once
// Daily and weekly missions and their experience boxes. The reward-box lookups read the
// reward-chest table; resetting and completing missions come with the missions themselves.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/MissionRewardConfig.h"
#include "progression/MissionType.h"

class MissionsMgr : public Strake::Common::Singleton<MissionsMgr> {
  public:
    // One reward of a box: an item and how many of it.
    struct RewordInfo {
        int32_t itemId = 0;
        int32_t count = 1;
    };

    void Init() override {}

    // Logs that there is nothing to reset.
    void CheckToResetMissionData();
    void UpdateUncontinuableMissions() {}

    // The box's row of the reward-chest table, or none.
    std::shared_ptr<const Config::MissionRewardCell> GetExpRewardBoxConfigData(const std::string& id) const;
    // One reward per filled item slot, in slot order; empty for a box without a row.
    std::vector<RewordInfo> GetExpBoxRewardsList(const std::string& id) const;
    // None past the end of the list.
    std::optional<RewordInfo> GetExpBoxRewardWithIndex(const std::string& id, int32_t index) const;

    // A reward box or a finished mission of the list waits to be claimed: nothing is dealt yet.
    bool IsNeedShowRedDotTips(MissionType) const { return false; }
};
