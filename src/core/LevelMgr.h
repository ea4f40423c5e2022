#pragma once
// Player levels from the level table: the highest level, the experience each level needs, the
// level-up rewards and the rank levels.

#include <cstdint>
#include <memory>

#include "core/Singleton.h"
#include "data/LevelConfig.h"
#include "engine/base/Dictionary.h"

class LevelMgr : public Strake::Common::Singleton<LevelMgr> {
  public:
    void Init() override;

    int32_t GetMaxLevel() const { return m_maxLevel; }
    // The row of a level from 1 to the highest; none otherwise.
    std::shared_ptr<const Config::LevelCell> GetLevelConfigCell(int32_t level) const;
    // The experience needed to reach `level` from the level below; 0 outside 2 to the highest.
    int64_t GetLevelUpExp(int32_t level) const;
    // Gold and its toast at once, the diamonds at once with their toast a second later, the item
    // after both toasts.
    void ClaimLevelUpReward(int32_t level);
    // The rank of the player's level; 0 when it has no row.
    int32_t GetRankLevel() const;
    // The first level carrying the rank; -1 when none does.
    int32_t GetRankLevelCondition(int32_t rankLevel) const;
    bool IsMaxRankLevel() const;

  private:
    void InitMaxLevel();
    void InitRankLevel();

    int32_t m_maxLevel = 0;
    int32_t m_maxRankLevel = 0;
    engine::Dictionary<int32_t, int32_t> m_rankLvCondition;  // rank -> first level with it
};
