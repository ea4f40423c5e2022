#include "progression/MissionsMgr.h"

namespace {
constexpr int32_t kEmptySlot = -1;
}

std::shared_ptr<const Config::MissionRewardCell> MissionsMgr::GetExpRewardBoxConfigData(
    const std::string& id) const {
    return Config::MissionRewardConfig::getInstace().getCell(id);
}

std::vector<MissionsMgr::RewordInfo> MissionsMgr::GetExpBoxRewardsList(const std::string& id) const {
    std::vector<RewordInfo> rewards;
    const auto row = GetExpRewardBoxConfigData(id);
    if (!row) return rewards;
    for (int32_t item : {row->reward_items01(), row->reward_items02(), row->reward_items03(),
                         row->reward_items04(), row->reward_items05()})
        if (item != kEmptySlot) rewards.push_back({.itemId = item, .count = 1});
    return rewards;
}

std::optional<MissionsMgr::RewordInfo> MissionsMgr::GetExpBoxRewardWithIndex(const std::string& id,
                                                                             int32_t index) const {
    const std::vector<RewordInfo> rewards = GetExpBoxRewardsList(id);
    if (index < 0 || index >= static_cast<int32_t>(rewards.size())) return std::nullopt;
    return rewards[static_cast<size_t>(index)];
}
