#pragma once
// The collection book's department card: name, description and a small scene of the department's
// cure devices with the characters who work or are treated there, looping while the card is open.
// Without device models the card shows the department's picture.

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentType.h"
#include "progression/IllustrateInfo.h"
#include "ui/DepartmentPreview.h"
#include "ui/UIBase.h"

class UIIllustrateDepartmentDetails final : public UIBase, public DepartmentPreview {
  public:
    static constexpr std::string_view kClassName = "UIIllustrateDepartmentDetails";

    UIIllustrateDepartmentDetails() : UIBase(kClassName), DepartmentPreview(static_cast<UIBase&>(*this)) {
        m_pageType = PageType::Normal;
    }

    void RegisterComponents() override;
    void Refresh() override;
    void Hide() override;

    void ShowDepartmentDetails();

    IllustrateInfo m_illustrateInfo;
    DepartmentType departmentType = DepartmentType::Unkown;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_info;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::RawImage> m_model;
};
