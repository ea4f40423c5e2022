/*
 * Builds three arrays that share one index (row, key, weight) and answers lookups and weighted
 * draws from them. Init loads the rows first, because the picture list is made from them. Draws
 * walk the row and weight arrays together, so a change to one array has to be made to all three.
 */
#include "progression/SlotMgr.h"

#include <algorithm>

#include "core/CSUtils.h"
#include "core/ItemMgr.h"
#include "core/PlayerData.h"

void SlotMgr::Init() {
    initSlotItemInfo();
    updateAllSlotImgs();
}

// By integer key, not in the table's order: a row added later sits elsewhere in the table.
void SlotMgr::initSlotItemInfo() {
    // Cleared first, so that a repeated load does not append the rows a second time.
    m_itemArray.clear();
    m_itemIdArray.clear();
    m_itemWeightArray.clear();
    int64_t total = 0;
    const auto& table = Config::SlotConfig::getInstace();
    const int32_t rows = table.GetRowNum();
    for (int32_t key = kFirstKey; key < kFirstKey + rows; ++key) {
        const SlotRow row = table.getCell(key);
        // A gap in the keys is skipped, so m_itemArray holds no null row and the lookups below can
        // dereference its entries unchecked.
        if (!row) continue;
        m_itemArray.push_back(row);
        m_itemIdArray.push_back(key);
        // A negative weight is none: it would take from the rows after it.
        const int32_t weight = std::max(0, row->weight());
        m_itemWeightArray.push_back(weight);
        total += weight;
    }
    // Summed in 64 bits and capped, so that large weights cannot wrap to a negative total.
    totalWeights = SaturatingInt32(total);
}

// The empty row and rows without a sprite add nothing, so this list can be shorter than
// m_itemArray and its indexes do not match it.
void SlotMgr::updateAllSlotImgs() {
    _slotImgArray.clear();
    for (const SlotRow& row : m_itemArray)
        if (!IsEmpty(row))
            if (auto sprite = getSlotSpriteFrame(row)) _slotImgArray.push_back(*sprite);
}

SlotMgr::SlotRow SlotMgr::getItemData(int32_t id) const {
    for (size_t i = 0; i < m_itemIdArray.size(); ++i)
        if (m_itemIdArray[i] == id) return m_itemArray[i];
    return nullptr;
}

// With weights 10, 0 and 30 the total is 40: a draw of 10 gives the first row, 11 to 40 the third.
// A row of weight 0 cannot come up, as it leaves the sum unchanged.
template <class Counts>
SlotMgr::SlotRow SlotMgr::Draw(Counts counts) const {
    int64_t total = 0;
    for (size_t i = 0; i < m_itemArray.size(); ++i)
        if (counts(m_itemArray[i])) total += m_itemWeightArray[i];
    if (total <= 0) return nullptr;
    const int64_t r = CSUtils::RandomInt(1, SaturatingInt32(total));
    int64_t sum = 0;
    for (size_t i = 0; i < m_itemArray.size(); ++i) {
        if (!counts(m_itemArray[i])) continue;
        sum += m_itemWeightArray[i];
        if (sum >= r) return m_itemArray[i];
    }
    return nullptr;
}

SlotMgr::SlotRow SlotMgr::getRandomItem() const {
    return Draw([](const SlotRow&) { return true; });
}

SlotMgr::SlotRow SlotMgr::getRandomValidSlotItem() const {
    return Draw([](const SlotRow& row) { return !IsEmpty(row); });
}

std::optional<engine::Sprite> SlotMgr::getSlotSpriteFrame(const SlotRow& item) const {
    if (!item) return std::nullopt;
    const engine::Sprite* sprite = ItemMgr::GetInstance().GetItemSprite(item->itemId());
    return sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
}

std::optional<engine::Sprite> SlotMgr::getRandomSlotSpriteFrame() const {
    return getSlotSpriteFrame(getRandomValidSlotItem());
}

// Picks from the collected pictures, so the weights play no part here, unlike in
// getRandomSlotSpriteFrame.
std::vector<engine::Sprite> SlotMgr::getRandValidSlotSpriteFrames(int32_t count) const {
    return CSUtils::randomArrayItems(_slotImgArray, count);
}

// The first row wins when several share an item id.
SlotMgr::SlotRow SlotMgr::getSlotCellItem(int32_t itemId) const {
    for (const SlotRow& row : m_itemArray)
        if (row->itemId() == itemId) return row;
    return nullptr;
}

std::string SlotMgr::GetSlotBonusNameWithType(int32_t type) const {
    const SlotRow row = getSlotCellItem(type);
    return row ? row->name() : std::string();
}

// Compares pointers, not contents: a copy of a row gives -1, as does null.
int32_t SlotMgr::KeyOf(const SlotRow& row) const {
    for (size_t i = 0; row && i < m_itemArray.size(); ++i)
        if (m_itemArray[i] == row) return m_itemIdArray[i];
    return -1;
}
