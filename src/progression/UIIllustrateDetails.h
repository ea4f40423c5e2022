#pragma once
// The collection book's patient card: name, description, sex symbol and the patient's model on the
// preview rig (or a picture without a model). A staff card shows the same page with its skills.

#include <array>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "progression/IllustrateInfo.h"
#include "ui/UIBase.h"

class UIIllustrateDetails final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIIllustrateDetails";
    static constexpr const char* kManSymbol = "h_collection_4";
    static constexpr const char* kWomanSymbol = "h_collection_5";

    UIIllustrateDetails() : UIBase(kClassName) { m_pageType = PageType::Normal; }

    void Awake() override;
    void RegisterComponents() override;
    void Refresh() override;
    void Hide() override;
    void ClickSkillIcon(int32_t) {}

    IllustrateInfo illustrateInfo;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_info;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::RawImage> m_model;
    engine::Ref<engine::Transform> m_skills;
    engine::Ref<engine::Image> m_gender;
    engine::Ref<engine::Image> m_rarepatient;
    std::array<engine::Ref<engine::Image>, 3> m_icons;
    std::array<engine::Ref<engine::Image>, 3> m_powers;
    std::array<engine::Ref<engine::Image>, 3> m_powericons;
};
