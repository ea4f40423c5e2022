#pragma once
// The prize wheel's table: the twelve rows by their keys 100 to 111, their draw weights, the
// weighted draws and the pictures the reels show. Lives for the process; the misses in a row
// count from each start of the game.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/SlotConfig.h"
#include "engine/assets/SpriteAtlas.h"

class SlotMgr : public Strake::Common::Singleton<SlotMgr> {
  public:
    using SlotRow = std::shared_ptr<const Config::SlotCell>;
    static constexpr int32_t kFirstKey = 100;
    static constexpr int32_t kEmptyItem = -1;

    void Init() override;

    void initSlotItemInfo();
    void updateAllSlotImgs();
    // The row of a key; none when there is no such row.
    SlotRow getItemData(int32_t id) const;
    // One draw by weight over every row; the empty row is a miss. None when no row has weight.
    SlotRow getRandomItem() const;
    // One draw by weight over the rows that win something; none when none of them has weight.
    SlotRow getRandomValidSlotItem() const;
    std::optional<engine::Sprite> getSlotSpriteFrame(const SlotRow& item) const;
    std::optional<engine::Sprite> getRandomSlotSpriteFrame() const;
    // `count` different pictures of the winning rows in random order; fewer when there are fewer.
    std::vector<engine::Sprite> getRandValidSlotSpriteFrames(int32_t count) const;
    SlotRow getSlotCellItem(int32_t itemId) const;
    // The key of a row of the table; -1 for none.
    int32_t KeyOf(const SlotRow& row) const;
    std::string GetSlotBonusNameWithType(int32_t type) const;
    static bool IsEmpty(const SlotRow& row) { return !row || row->itemId() == kEmptyItem; }

    int32_t continueSlotEmptyNum = 0;
    std::vector<SlotRow> m_itemArray;
    std::vector<int32_t> m_itemIdArray;
    std::vector<int32_t> m_itemWeightArray;
    int32_t totalWeights = 0;
    std::vector<engine::Sprite> _slotImgArray;

  private:
    // A draw in 1..total over the rows `counts` keeps: the first whose running sum reaches it.
    template <class Counts>
    SlotRow Draw(Counts counts) const;
};
