/*
 * Fills one cell of a reward box's list: updateItem takes the box id from the mission page, and
 * InitWithBoxId looks up the reward and writes icon, name and count.
 */
#include "ui/BubbleItemCell.h"

#include <fmt/format.h>

#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "progression/MissionsMgr.h"
#include "progression/UIMission.h"
#include "ui/TextExtension.h"

void BubbleItemCell::Init(engine::GameObject& object) {
    ItemCell::Init(object);
    m_icon = GetCompent<engine::Image>("icon");
    m_name = GetCompent<engine::Text>("name");
    m_count = GetCompent<engine::Text>("count");
}

void BubbleItemCell::updateItem(int32_t index) {
    ItemCell::updateItem(index);
    InitWithBoxId(UIMission::GetBuubleRewardBoxId());
}

void BubbleItemCell::InitWithBoxId(const std::string& id) {
    const auto reward = MissionsMgr::GetInstance().GetExpBoxRewardWithIndex(id, m_index);
    // With no reward at this index the cell keeps what it showed before.
    if (!reward) return;
    const ItemMgr& items = ItemMgr::GetInstance();
    if (engine::Image* icon = m_icon.Get()) {
        const engine::Sprite* sprite = items.GetItemSprite(reward->itemId);
        icon->sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
    }
    TextExtension::SetText(m_name.Get(), items.GetItemName(reward->itemId));
    // The item's own amount times the reward's count: 50 in a reward of 3 gives 150, then written
    // in unit format.
    const MoneyData amount = MoneyData(items.GetItemMount(reward->itemId)) * reward->count;
    if (engine::Text* count = m_count.Get()) count->text = fmt::format("x{}", amount.GetUnitFormat());
}
