#pragma once
// The speech-bubble tip of the missions page that lists the rewards of one experience box. It
// remembers the box it lists: asking again for the same box does not rebuild the list.

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "ui/VerticalScrollMove.h"

class BubbleTips final : public engine::Component {
  public:
    static constexpr float kOriginHeight = 115;

    static void RegisterComponentType();
    std::string_view TypeName() const override { return "BubbleTips"; }

    void Awake() override;

    void InitWithRewardBoxId(const std::string& id);
    const std::string& GetRewardBoxId() const { return m_id; }
    // Mirrors the bubble (its tail points the other way); the list is mirrored back.
    void SetFlippedX(bool flipped);
    void SetVisible(bool visible);
    // Height: the list's content (at least the minimum height) inside the list's insets.
    void ResetBubbleHeight();

    std::string m_id;
    float m_originHeight = 0;
    engine::Ref<VerticalScrollMove> m_rewardsList;
    engine::Vector2 m_scrollOffset{0, 0};
};
