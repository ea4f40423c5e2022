#include "progression/UIIllustrateDepartmentDetails.h"

#include <string>

#include "core/AtlasType.h"
#include "hospital/DepartmentDataMgr.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"

void UIIllustrateDepartmentDetails::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string&) { CloseMe(); });
    m_title = RegistCompent<engine::Text>("bgImage/txt_title");
    m_info = RegistCompent<engine::Text>("bgImage/base/txt_info");
    m_icon = RegistCompent<engine::Image>("bgImage/img_bg/img_icon");
    m_model = RegistCompent<engine::RawImage>("bgImage/img_bg/img_model");
}

void UIIllustrateDepartmentDetails::Refresh() {
    UIBase::Refresh();
    if (!m_pageData.IsRecord()) return;
    m_illustrateInfo = m_pageData.AsRecord<IllustrateInfo>();
    ShowDepartmentDetails();
}

void UIIllustrateDepartmentDetails::ShowDepartmentDetails() {
    departmentType = DepartmentDataMgr::GetDepartmentTypeWithConfigName(m_illustrateInfo.TitleText);
    TextExtension::SetText(m_title.Get(), m_illustrateInfo.TitleText);
    TextExtension::SetText(m_info.Get(), m_illustrateInfo.InfoText);
    const bool preview = ShowPreview(departmentType);
    if (!preview) PageWidgets::SetSprite(m_icon.Get(), AtlasType::furniture, m_illustrateInfo.IconPath);
    PageWidgets::Show(m_icon, !preview);
    PageWidgets::Show(m_model, preview);
}

void UIIllustrateDepartmentDetails::Hide() {
    UIBase::Hide();
    Recycle();
}
