#pragma once
// Calls of the titles page, the reward bubble and the small pages into the missions subsystem,
// which is not built yet. The reward-box lookups read the reward-chest table directly.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/MissionRewardConfig.h"

namespace RoleTitleOpenCalls {

// One reward of a box: an item and how many of it.
struct RewordInfo {
    int32_t itemId = 0;
    int32_t count = 1;
};

// MissionsMgr::GetExpRewardBoxConfigData: the box's row of the reward-chest table, or none.
std::shared_ptr<const Config::MissionRewardCell> GetExpRewardBoxConfigData(const std::string& id);
// MissionsMgr::GetExpBoxRewardsList: one reward per filled item slot, in slot order; empty for a
// box without a row.
std::vector<RewordInfo> GetExpBoxRewardsList(const std::string& id);
// MissionsMgr::GetExpBoxRewardWithIndex: none past the end of the list.
std::optional<RewordInfo> GetExpBoxRewardWithIndex(const std::string& id, int32_t index);
// UIMission::GetBuubleRewardBoxId: no missions page yet, so no bubble is shown.
std::string GetBuubleRewardBoxId();

}  // namespace RoleTitleOpenCalls
