#pragma once
// The tooltip of the interface: a bubble with a text at the widget that was pressed. It opens to
// the side where it fits and closes at the next press anywhere.

#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TipInfo.h"
#include "ui/UIBase.h"

class UISkillTips final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UISkillTips";

    UISkillTips();

    void RegisterComponents() override;
    void Refresh() override;
    void Hide() override;
    // Flips the bubble on each axis where it would pass the right or the top edge of the screen.
    void OutBoundsCheck();

    engine::Ref<engine::RectTransform> m_BgRectTransform;
    engine::Ref<engine::Image> m_tipImg;
    engine::Ref<engine::Text> m_tipText;
    engine::Tween m_tween;
    TipInfo m_tipInfo;
    engine::Vector3 m_tipScale{1, 1, 1};

  private:
    void Pop();
};
