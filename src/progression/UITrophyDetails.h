#pragma once
// The details of one trophy: its icon in the rarity frame, name, description with the target, the
// flavour line, level and progress. Opened with the trophy index as data.

#include <cstdint>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UITrophyDetails final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UITrophyDetails";

    UITrophyDetails();

    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override {}
    void OnLocalize() override { Redraw(); }

    void Redraw();

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_iconBg;
    engine::Ref<engine::Image> m_levelBg;
    engine::Ref<engine::Image> m_scrollBar;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::Text> m_desc2;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Text> m_percent;
    int32_t m_index = -1;
};
