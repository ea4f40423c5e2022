/*
 * Shows the rewards of one box in a scrolling list and sizes the bubble to fit. Awake finds the
 * list, measures its insets and hides the bubble; InitWithRewardBoxId then fills the list and
 * resizes. The resize uses what Awake stored, so Awake has to run first. Filling does not show the
 * bubble; SetVisible does.
 */
#include "ui/BubbleTips.h"

#include <algorithm>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "progression/MissionsMgr.h"
#include "progression/UIMission.h"
#include "ui/BubbleItemCell.h"

void BubbleTips::RegisterComponentType() {
    engine::ComponentTypes::Register<BubbleTips>("BubbleTips");
}

void BubbleTips::Awake() {
    if (engine::Transform* list = transform().Find("content_scroll")) {
        m_rewardsList = list->gameObject().GetComponent<VerticalScrollMove>();
        // x holds the list's top offset and y its bottom one; both are vertical.
        if (const engine::RectTransform* rect = list->gameObject().rectTransform())
            m_scrollOffset = {engine::RectLayout::OffsetMax(*rect).y, engine::RectLayout::OffsetMin(*rect).y};
    }
    m_originHeight = kOriginHeight;
    gameObject().SetActive(false);
}

void BubbleTips::InitWithRewardBoxId(const std::string& id) {
    if (!m_id.empty() && m_id == id) return;
    m_id = id;
    if (!MissionsMgr::GetInstance().GetExpRewardBoxConfigData(id)) return;
    if (VerticalScrollMove* list = m_rewardsList.Get()) {
        list->RemoveAllItems();
        // A box with a row always has a list of rewards, possibly empty.
        const auto rewards = MissionsMgr::GetInstance().GetExpBoxRewardsList(id);
        list->InitListData<BubbleItemCell>(static_cast<int32_t>(rewards.size()));
    }
    // Comes after the fill because the height is read from the list's grid.
    ResetBubbleHeight();
}

void BubbleTips::ResetBubbleHeight() {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect) return;
    const float content = m_rewardsList ? m_rewardsList->GetGridHeight() : 0.0f;
    // With offsets of -10 at the top and 15 at the bottom, content of 80 gives 115 + 10 + 15 =
    // 140, and content of 200 gives 225.
    const float height = std::max(m_originHeight, content) - m_scrollOffset.x + m_scrollOffset.y;
    engine::RectLayout::SetSizeWithCurrentAnchors(*rect, engine::RectAxis::Vertical, height);
}

void BubbleTips::SetFlippedX(bool flipped) {
    const engine::Vector3 scale = flipped ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1};
    transform().SetLocalScale(scale);
    if (m_rewardsList) m_rewardsList->transform().SetLocalScale(scale);
}

void BubbleTips::SetVisible(bool visible) {
    gameObject().SetActive(visible);
}
